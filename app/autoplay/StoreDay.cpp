#include "autoplay/StoreDay.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "autoplay/DayState.h"
#include "autoplay/StateHash.h"
#include "core/Prefs.h"
#include "core/SettingKeys.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/RecorderAudioBackend.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "store/CardBoardBox.h"
#include "store/Catalogue.h"
#include "store/Placement.h"
#include "store/WaitingQueue.h"

namespace cardgame::autoplay {

namespace {

// Where the player stands to use each part of the store, a step in front of it.
constexpr float kShelfStep = 1.4f;
constexpr float kBoxStep = 1.2f;
const Vec3 kDeskStand{7.5f, 0, -4.2f};
const Vec3 kBinStand{2.2f, 0, 5.0f};
const Vec3 kBinAim{2.2f, 0.6f, 6.3f};
const Vec3 kSignStand{-3.6f, 0, 5.0f};
const Vec3 kOutOfTheWay{7.5f, 0, -5.0f};
// Below this many products on the shelves a box is ordered, at most this many times a day.
constexpr int kLowStock = 55;
constexpr int kMostOrders = 3;
// A day that runs to no customer count ends after this long open.
constexpr double kLongestDay = 900;
// After the sign is turned to closed, how long those inside may take to be served or leave.
constexpr double kClosingPatience = 60;
constexpr double kLookEvery = 0.25;
// How long an overlay (an advert loading) may keep a control covered before the day gives up.
constexpr double kOverlayPatience = 10;
constexpr double kPickPatience = 2;
constexpr float kBoxReach = 4;
// Notices over the store that wait for the player's OK.
constexpr const char* kNotices[] = {"Canvas/levelUpPanel/Box/OkButton"};
constexpr double kServeLookEvery = 0.1;
constexpr const char* kEmptyBox = "No Items in Box!";
constexpr const char* kShopList = "Canvas/ShopPanel/Window/List";

Vec3 flat(Vec3 p) {
    return {p.x, 0, p.z};
}

Vec3 aimPoint(GameObject& object) {
    for (const Ref<Collider>& c : object.getComponents<Collider>())
        if (c->enabled() && !c->flat()) return object.transform().transformPoint(c->center);
    return object.transform().position();
}

// The shelf a slot belongs to: the ancestor under the "Shelves" root.
GameObject* shelfOf(GameObject& slot) {
    GameObject* at = &slot;
    while (at) {
        GameObject* parent = at->transform().parent().get();
        if (parent && parent->name() == "Shelves") return at;
        at = parent;
    }
    return nullptr;
}

Vec3 shelfStand(GameObject& placement) {
    GameObject* shelf = shelfOf(placement);
    if (!shelf) return flat(placement.transform().position());
    Vec3 forward = shelf->transform().forward();
    forward.y = 0;
    forward = glm::length(forward) > 0 ? glm::normalize(forward) : Vec3(0, 0, -1);
    return flat(shelf->transform().position()) + forward * kShelfStep;
}

}  // namespace

StoreDay::StoreDay(Runtime& runtime, AutoplayOptions options)
    : runtime_(runtime),
      options_(options),
      screen_(runtime),
      skills_(runtime, screen_, [this](const std::string& why) { fail(why); }),
      cashier_(runtime, screen_, skills_, tasks_, checks_, [this](const std::string& why) { fail(why); }) {}

void StoreDay::fail(const std::string& why) {
    if (!failure_) failure_ = why;
    tasks_.clear();
    finished_ = true;
}

long StoreDay::displayedCash() const {
    return screen_.amount("CashTxt").value_or(0);
}

void StoreDay::beforeFrame() {
    if (finished_) return;
    if (options_.fresh && !introDone_ && !playIntro()) return;
    if (!started_) {
        // The store's first frames settle its screen before anything is read from it.
        if (!screen_.shown("CashTxt") || runtime_.clock().time() < 1.0) return;
        started_ = true;
        firstCash_ = displayedCash();
        checks_.start(firstCash_);
        plan();
    }
    // A look round the store four times a second is enough to follow everyone in it.
    if (runtime_.clock().time() >= nextLook_) {
        checks_.observe(runtime_);
        nextLook_ = runtime_.clock().time() + kLookEvery;
    }
    // An advert on top is closed with its own control as soon as that shows, and a notice that
    // waits for its OK (the new store level) is taken in; the plan goes on once the tap is played.
    Input& input = runtime_.service<Input>();
    if (!input.idle()) return;
    GameObject* dismiss = screen_.advertClose();
    for (const char* notice : kNotices)
        if (!dismiss) dismiss = screen_.find(notice);
    if (dismiss) {
        if (const auto point = screen_.centreOf(*dismiss)) input.tap(*point);
        return;
    }
    try {
        // The debug log follows the plan, for a person finding out where a day went wrong.
        if (tasks_.starting()) runtime_.log().write("autoplay: " + tasks_.current());
        if (!tasks_.step()) finished_ = true;
    } catch (const std::exception& e) {
        fail(tasks_.current() + ": " + e.what());
    }
}

// A first visit opens on the guide's panels: each is read and its button pressed, until the store's
// own screen shows.
bool StoreDay::playIntro() {
    static constexpr const char* kIntro[] = {"startPanelButton", "instructionpanelButton", "lookPanelButton",
                                             "movePanelButton"};
    Input& input = runtime_.service<Input>();
    if (!input.idle() || runtime_.clock().time() < 1.0) return false;
    for (const char* button : kIntro)
        if (GameObject* shown = screen_.find(button)) {
            if (const auto point = screen_.centreOf(*shown)) input.tap(*point);
            return false;
        }
    introDone_ = screen_.shown("CashTxt");
    return introDone_;
}

void StoreDay::plan() {
    planStocking();
    tasks_.add("prices", skills_.act([this] { planPrices(); }));
    planSign();
    tasks_.add("the day", skills_.act([this] { planDay(); }));
}

// ---- stock ----

void StoreDay::planStocking() {
    std::vector<Ref<GameObject>> boxes;
    for (GameObject* object : runtime_.sceneObjects(false)) {
        if (!object->activeInHierarchy() || !object->getComponent<CardBoardBox>()) continue;
        const GameObject* parent = object->transform().parent().get();
        if (parent && parent->name() == "AllObjectParent") continue;
        // A box showing its countdown is the rewarded one, opened by watching a video: left alone.
        bool counting = false;
        for (GameObject* child : object->transform().children())
            counting = counting || (child && child->name() == "TimerTxt" && child->activeInHierarchy());
        if (counting) continue;
        boxes.emplace_back(object);
    }
    for (const Ref<GameObject>& box : boxes) tasks_.next("a box", skills_.act([this, box] { planBox(box); }));
}

void StoreDay::planBox(const Ref<GameObject>& box) {
    if (!box) return;
    const Vec3 at = flat(box->transform().position());
    // Boxes lie by the walls: the player steps back from the box towards the middle of the room.
    const Vec3 towards = std::abs(at.x) > std::abs(at.z) ? Vec3(at.x > 0 ? -1 : 1, 0, 0)
                                                         : Vec3(0, 0, at.z > 0 ? -1 : 1);
    const int product = box->getComponent<CardBoardBox>()->ProductId;
    // A box whose product no shelf takes (none of its slots, no empty one) stays where it is.
    if (!slotFor(product)) {
        runtime_.log().write("autoplay: no slot takes what " + box->path() + " holds; it is left where it lies");
        return;
    }
    tasks_.next("walk to the box", skills_.walkTo(at + towards * kBoxStep));
    tasks_.next("aim at the box", [this, box] {
        if (box) skills_.turnTo(aimPoint(*box));
        return true;
    });
    tasks_.next("settle", skills_.wait(0.1));
    // A box the aim does not offer to pick up (lying under another) is left where it is.
    tasks_.next("pick up", [this, box, product, since = std::make_shared<double>(-1)] {
        const double now = runtime_.clock().time();
        if (*since < 0) *since = now;
        // The box in the middle of the view must be this one: another lying in front is left for later.
        GameObject* seen = skills_.underCrosshair(kBoxReach);
        while (seen && !seen->getComponent<CardBoardBox>()) seen = seen->transform().parent().get();
        if (seen && seen != box.get()) {
            runtime_.log().write("autoplay: another box is in front of " + (box ? box->path() : std::string("it")));
            return true;
        }
        if (screen_.shown("BoxPikBtn")) {
            tasks_.next("pick up", skills_.press("BoxPikBtn"));
            tasks_.next("lift", skills_.wait(0.6));
            tasks_.next("carry", skills_.act([this, product] { planCarry(product); }));
            return true;
        }
        if (now - *since < kPickPatience) return false;
        runtime_.log().write("autoplay: the aim offers no pick-up of " + (box ? box->path() : std::string("a box")));
        return true;
    });
}

void StoreDay::planCarry(int product) {
    // The box in the hands says what it holds, whichever box the aim picked up.
    if (GameObject* hands = screen_.find("boxPikPos"))
        for (GameObject* held : hands->transform().children())
            if (const Ref<CardBoardBox> box = held ? held->getComponent<CardBoardBox>() : Ref<CardBoardBox>())
                product = box->ProductId;
    stocked_.insert(product);
    everStocked_.insert(product);
    tasks_.next("open", skills_.press("BoxOpenBtn"));
    tasks_.next("unfold", skills_.wait(0.5));
    tasks_.next("fill", skills_.act([this, product] { planFilling(product); }));
}

void StoreDay::planFilling(int productId) {
    // Slots of the box's product first, then empty ones.
    std::vector<Ref<GameObject>> same, empty;
    for (GameObject* object : runtime_.sceneObjects(false)) {
        const Ref<Placement> slot = object->getComponent<Placement>();
        if (!slot || !object->activeInHierarchy()) continue;
        if (slot->product_ID == productId) same.emplace_back(object);
        else if (slot->ProductCounter == 0) empty.emplace_back(object);
    }
    same.insert(same.end(), empty.begin(), empty.end());
    for (const Ref<GameObject>& slot : same) {
        tasks_.next("a slot", [this, slot] {
            if (!slot || screen_.text("ItemsCounter") == kEmptyBox) return true;
            tasks_.next("walk to the shelf", skills_.walkTo(shelfStand(*slot)));
            tasks_.next("aim at the slot", [this, slot] {
                if (slot) skills_.turnTo(aimPoint(*slot));
                return true;
            });
            tasks_.next("settle", skills_.wait(0.1));
            tasks_.next("place", placeAll());
            return true;
        });
    }
    planBinning();
}

TaskList::Task StoreDay::placeAll() {
    // One product a press while the slot takes it: until the box is empty, the button goes or the
    // full-slot notice shows.
    return [this, pressing = std::make_shared<TaskList::Task>()] {
        if (*pressing) {
            if (!(*pressing)()) return false;
            pressing->operator=(nullptr);
            tasks_.next("placed", skills_.wait(0.4));
            tasks_.next("place", placeAll());
            return true;
        }
        if (screen_.text("ItemsCounter") == kEmptyBox || !screen_.shown("BoxPlaceBtn") ||
            screen_.shown("placementNotify"))
            return true;
        *pressing = skills_.press("BoxPlaceBtn", kOverlayPatience);
        return false;
    };
}

void StoreDay::planBinning() {
    tasks_.next("walk to the bin", skills_.walkTo(kBinStand));
    tasks_.next("aim at the bin", skills_.lookAt(kBinAim));
    tasks_.next("settle", skills_.wait(0.1));
    tasks_.next("throw", [this, since = std::make_shared<double>(-1)] {
        const double now = runtime_.clock().time();
        if (*since < 0) *since = now;
        if (screen_.shown("BoxThrowBtn")) return true;
        if (now - *since < kPickPatience) return false;
        fail("the box still holds products (\"" + screen_.text("ItemsCounter") + "\") and there is no slot left for them");
        return true;
    });
    tasks_.next("throw", skills_.press("BoxThrowBtn"));
    tasks_.next("binned", skills_.wait(1.2));
}

bool StoreDay::slotFor(int productId) const {
    for (GameObject* object : runtime_.sceneObjects(false))
        if (const Ref<Placement> slot = object->getComponent<Placement>())
            if (object->activeInHierarchy() && (slot->product_ID == productId || slot->ProductCounter == 0)) return true;
    return false;
}

int StoreDay::stockOnShelves() const {
    int total = 0;
    for (GameObject* object : runtime_.sceneObjects(false))
        if (const Ref<Placement> slot = object->getComponent<Placement>()) total += slot->ProductCounter;
    return total;
}

// ---- prices and the sign ----

void StoreDay::planPrices() {
    std::map<int, Ref<GameObject>> labels;
    for (GameObject* object : runtime_.sceneObjects(false)) {
        const Ref<Placement> slot = object->getComponent<Placement>();
        // The products just put out get their price; the rest keep the one they have.
        if (!slot || !stocked_.count(slot->product_ID) || labels.count(slot->product_ID)) continue;
        const Ref<GameObject> slotRoot = object->transform().parent();
        if (!slotRoot) continue;
        for (GameObject* child : slotRoot->transform().children())
            if (child && child->name() == "PriceLable") labels[slot->product_ID] = Ref<GameObject>(child);
    }
    for (const auto& [id, label] : labels) {
        tasks_.next("walk to the label", skills_.walkTo(shelfStand(*label)));
        tasks_.next("aim at the label", [this, label = label] {
            if (label) skills_.turnTo(aimPoint(*label));
            return true;
        });
        tasks_.next("settle", skills_.wait(0.1));
        tasks_.next("price", skills_.press("SetPriceBtn"));
        tasks_.next("a dollar more", skills_.press("PlusBtn"));
        tasks_.next("done", skills_.press("ConfirmBtn"));
        tasks_.next("closed", skills_.wait(1.6));
    }
}

void StoreDay::planSign() {
    tasks_.add("walk to the sign", skills_.walkTo(kSignStand));
    tasks_.add("aim at the sign", [this] {
        if (GameObject* sign = screen_.find("StoreSign/Sign")) skills_.turnTo(aimPoint(*sign));
        return true;
    });
    tasks_.add("settle", skills_.wait(0.1));
    tasks_.add("open the sign", skills_.press("ShopStatusBtn"));
    tasks_.add("turned", skills_.wait(1.0));
    tasks_.add("opened", skills_.act([this] { startedAt_ = runtime_.clock().time(); }));
}

// ---- ordering ----

void StoreDay::planOrder() {
    ++orders_;
    // The product with the fewest on the shelves.
    std::map<int, int> onShelves;
    for (GameObject* object : runtime_.sceneObjects(false))
        if (const Ref<Placement> slot = object->getComponent<Placement>())
            if (slot->product_ID != 0) onShelves[slot->product_ID] += slot->ProductCounter;
    int product = 0, fewest = 1 << 30;
    for (const auto& [id, count] : onShelves)
        if (count < fewest && Catalogue::isBoxed(id)) product = id, fewest = count;
    // Shelves sold empty show no product at all: the first the store has put out before is ordered.
    if (product == 0 && !everStocked_.empty()) product = *everStocked_.begin();
    if (!Catalogue::isBoxed(product)) return;
    const ProductData* record = Catalogue::of(runtime_).record(product);
    if (!record) return;
    const std::string row = std::string(kShopList) + "/Content/Row " + record->ProductName + "/";
    tasks_.next("walk to the desk", skills_.walkTo(kDeskStand));
    tasks_.next("aim at the desk", [this] {
        if (GameObject* desk = screen_.find("Furniture/OrderDesk")) skills_.turnTo(aimPoint(*desk));
        return true;
    });
    tasks_.next("settle", skills_.wait(0.1));
    tasks_.next("order", skills_.press("OrderBtn"));
    tasks_.next("the shop", skills_.wait(1.0));
    tasks_.next("one box of " + record->ProductName, skills_.pressInList(row + "Plus", kShopList));
    tasks_.next("to the cart", skills_.press(row + "AddButton"));
    tasks_.next("the bill", [this] {
        const auto total = screen_.amount("CartTotalTxt");
        if (!total || *total <= 0) {
            fail("the cart shows no total (\"" + screen_.text("CartTotalTxt") + "\")");
            return true;
        }
        // An order the cash does not cover waits for a later visit to the desk.
        if (*total <= displayedCash()) {
            tasks_.next("buy", skills_.press("BuyButton"));
            tasks_.next("bought", skills_.act([this, total = *total] { checks_.ordered(total); }));
        }
        tasks_.next("leave", skills_.press("LeaveButton"));
        return true;
    });
    tasks_.next("back", skills_.wait(1.0));
    tasks_.next("stock", skills_.act([this] { planStocking(); }));
}

// ---- the day ----

double StoreDay::openFor() const {
    if (!options_.seconds) return kLongestDay;
    return std::min(kLongestDay, *options_.seconds - openBefore_);
}

bool StoreDay::dayOver() const {
    const double open = runtime_.clock().time() - startedAt_;
    if (open >= openFor()) return true;
    if (options_.seconds || !options_.customers || checks_.customersSeen() < *options_.customers) return false;
    return checks_.settled(runtime_);
}

void StoreDay::planDay() {
    if (cashier_.counterHere()) {
        cashier_.planStepIn();
        tasks_.next("serve", serve());
        return;
    }
    tasks_.next("out of the way", skills_.walkTo(kOutOfTheWay));
    tasks_.next("open", [this, next = std::make_shared<double>(0)] {
        // The player looks round the shelves and the queue now and then, not every frame.
        if (runtime_.clock().time() < *next) return false;
        *next = runtime_.clock().time() + kLookEvery;
        if (options_.customers && checks_.customersSeen() >= *options_.customers && !closing_) {
            closing_ = true;
            planClosing();
            return true;
        }
        if (dayOver()) {
            if (!closing_) planClosing();
            closing_ = true;
            return true;
        }
        if (stockOnShelves() < kLowStock && orders_ < kMostOrders) {
            planOrder();
            tasks_.next("the day", skills_.act([this] { planDay(); }));
            return true;
        }
        return false;
    });
}

TaskList::Task StoreDay::serve() {
    return [this, next = std::make_shared<double>(0)] {
        if (runtime_.clock().time() < *next) return false;
        *next = runtime_.clock().time() + kServeLookEvery;
        if (cashier_.planNextMove()) {
            tasks_.next("serve", serve());
            return true;
        }
        if (cashier_.saleGoingOn()) return false;  // the customer is still laying down or paying
        // On a first visit the guide's last task follows the first sale: new stock from the desk.
        if (options_.fresh && day_ == 1 && orders_ == 0 && checks_.bills() > 0) {
            cashier_.planStepOut();
            planOrder();
            tasks_.next("the day", skills_.act([this] { planDay(); }));
            return true;
        }
        const double open = runtime_.clock().time() - startedAt_;
        const bool enough = options_.customers && checks_.customersSeen() >= *options_.customers;
        if (!closing_ && (enough || open >= openFor())) {
            // The sign turned to closed lets no one else in; those inside are still served.
            closing_ = true;
            cashier_.planStepOut();
            planSignTurn();
            tasks_.next("the day", skills_.act([this] { planDay(); }));
            return true;
        }
        if ((closing_ && checks_.allServedOrGone()) || open >= openFor() + kClosingPatience) {
            cashier_.planStepOut();
            planDayEnd();
            return true;
        }
        if (stockOnShelves() < kLowStock && orders_ < kMostOrders) {
            cashier_.planStepOut();
            planOrder();
            tasks_.next("the day", skills_.act([this] { planDay(); }));
            return true;
        }
        return false;
    };
}

void StoreDay::planSignTurn() {
    tasks_.next("walk to the sign", skills_.walkTo(kSignStand));
    tasks_.next("aim at the sign", [this] {
        if (GameObject* sign = screen_.find("StoreSign/Sign")) skills_.turnTo(aimPoint(*sign));
        return true;
    });
    tasks_.next("settle", skills_.wait(0.1));
    tasks_.next("turn the sign", skills_.press("ShopStatusBtn"));
    tasks_.next("turned", skills_.wait(1.0));
}

void StoreDay::planClosing() {
    // The sign turned to closed lets no one else in; those inside finish their visit.
    tasks_.next("walk to the sign", skills_.walkTo(kSignStand));
    tasks_.next("aim at the sign", [this] {
        if (GameObject* sign = screen_.find("StoreSign/Sign")) skills_.turnTo(aimPoint(*sign));
        return true;
    });
    tasks_.next("settle", skills_.wait(0.1));
    tasks_.next("close the sign", skills_.press("ShopStatusBtn"));
    tasks_.next("turned", skills_.wait(1.0));
    tasks_.next("out of the way", skills_.walkTo(kOutOfTheWay));
    tasks_.next("the last customers", [this, next = std::make_shared<double>(0)] {
        if (runtime_.clock().time() < *next) return false;
        *next = runtime_.clock().time() + kLookEvery;
        const double open = runtime_.clock().time() - startedAt_;
        return checks_.settled(runtime_) || open >= openFor() + kClosingPatience;
    });
    planDayEnd();
}

void StoreDay::planDayEnd() {
    tasks_.next("end the day", skills_.press("EndDayButton"));
    tasks_.next("the summary", skills_.wait(0.5));
    tasks_.next("read the summary", [this] {
        checkSummary();
        // A first visit's day must have taken the guide to its end on the way.
        if (options_.fresh && readSetting(runtime_, keys::Tutorial) != 1)
            fail("the guide did not finish: it stands at step " +
                 std::to_string(readSetting(runtime_, keys::TutorialStatus)));
        return true;
    });
    tasks_.next("next day", skills_.press("CloseButton"));
    tasks_.next("the day ended", skills_.wait(1.0));
    // Less than a second of opening left is no day.
    if (options_.seconds && openBefore_ + openFor() + 1 <= *options_.seconds)
        tasks_.next("the next day", skills_.act([this] { planNextDay(); }));
}

// A run longer than a day goes on as a player would: the next morning the boxes ordered are
// stocked, the new products priced and the sign opened again.
void StoreDay::planNextDay() {
    if (failure_) return;
    openBefore_ += openFor();
    const long cash = displayedCash();
    for (const std::string& line : checks_.broken(runtime_, cash))
        brokenBefore_.push_back("day " + std::to_string(day_) + ": " + line);
    ordersBefore_ += orders_;
    orderedBefore_ += checks_.orders();
    billedBefore_ += checks_.bills();
    checks_.newDay(cash);
    ++day_;
    orders_ = 0;
    closing_ = false;
    stocked_.clear();
    runtime_.log().write("autoplay: day " + std::to_string(day_));
    plan();
}

// The day's summary must say what the bot itself was paid and paid out.
void StoreDay::checkSummary() {
    const std::optional<long> revenue = screen_.amount("RevenueTxt");
    const std::optional<long> spent = screen_.amount("SpentTxt");
    if (revenue != checks_.bills())
        fail("the day's summary shows revenue " + screen_.text("RevenueTxt") + ", the bills came to " +
             std::to_string(checks_.bills() / 100) + " dollars");
    else if (spent != checks_.orders())
        fail("the day's summary shows " + screen_.text("SpentTxt") + " spent, the orders came to " +
             std::to_string(checks_.orders() / 100) + " dollars");
}

// ---- the end ----

int StoreDay::report(std::ostream& out) {
    std::vector<std::string> cues;
    if (auto* audio = runtime_.findService<AudioService>())
        if (auto* recorder = audio->recorder())
            for (const auto& play : recorder->plays()) cues.push_back(play.clip + " " + play.source);
    const long cash = displayedCash();
    out << "autoplay: " << checks_.customersSeen() << " customers came in";
    if (day_ > 1) out << " over " << day_ << " days";
    out << "; " << ordersBefore_ + orders_ << " orders of " << money(orderedBefore_ + checks_.orders())
        << ", bills of " << money(billedBefore_ + checks_.bills()) << "; cash " << money(firstCash_) << " to "
        << money(cash) << "; " << stockOnShelves() << " products on the shelves at "
        << static_cast<long>(runtime_.clock().time()) << " s\n";
    int code = 0;
    if (failure_) {
        out << "autoplay: the day failed: " << *failure_ << '\n';
        code = 1;
    }
    std::vector<std::string> broken = brokenBefore_;
    for (std::string& line : checks_.broken(runtime_, cash))
        broken.push_back(day_ > 1 ? "day " + std::to_string(day_) + ": " + line : line);
    for (const std::string& line : broken) {
        out << "autoplay: broken: " << line << '\n';
        code = 1;
    }
    out << hexDigits(stateHash(dayStateText(runtime_, cues))) << '\n';
    return code;
}

}  // namespace cardgame::autoplay
