#include "autoplay/Cashier.h"

#include <utility>

#include "store/NPC.h"
#include "store/NPCPayment.h"
#include "store/StoreProduct.h"

namespace cardgame::autoplay {

namespace {

constexpr const char* kCounter = "Furniture/CheckoutCounter";
// Where the player walks to before stepping in: behind the counter, off the customers' side.
const Vec3 kCounterApproach{7.6f, 0, 2.6f};
// Products lying this close to the counter's middle are on it.
constexpr float kCounterReach = 1.7f;
constexpr int kNotes[] = {50, 20, 10, 5, 1};
constexpr int kMostScanTaps = 5;
constexpr const char* kCardAccepted = "Transaction Successfull!";

Ref<GameObject> ownerWithNpc(GameObject& object) {
    for (GameObject* at = &object; at; at = at->transform().parent().get())
        if (at->getComponent<NPC>()) return Ref<GameObject>(at);
    return {};
}

}  // namespace

Cashier::Cashier(Runtime& runtime, ScreenReader& screen, Skills& skills, TaskList& tasks, DayChecks& checks,
                 std::function<void(const std::string&)> fail)
    : runtime_(runtime), screen_(screen), skills_(skills), tasks_(tasks), checks_(checks), fail_(std::move(fail)) {}

bool Cashier::counterHere() const {
    // The counter's screen is built with the bill's text, hidden until the player steps in.
    for (GameObject* object : runtime_.sceneObjects(true))
        if (object->name() == "CheckOutBtn") return true;
    return false;
}

std::vector<int> Cashier::notesFor(long changeCents) {
    std::vector<int> notes;
    long dollars = (changeCents + 99) / 100;  // a part of a dollar is given as a whole one
    for (const int note : kNotes)
        for (; dollars >= note; dollars -= note) notes.push_back(note);
    return notes;
}

void Cashier::planStepIn() {
    tasks_.next("walk to the counter", skills_.walkTo(kCounterApproach));
    tasks_.next("aim at the counter", [this] {
        if (GameObject* counter = screen_.find(kCounter)) skills_.turnTo(Skills::aimPoint(*counter));
        return true;
    });
    tasks_.next("settle", skills_.wait(0.1));
    tasks_.next("step in", skills_.press("CheckOutBtn"));
    tasks_.next("behind the counter", skills_.wait(0.8));
}

void Cashier::planStepOut() {
    tasks_.next("step out", skills_.press("LeaveCheckOutBtn"));
    tasks_.next("back on the floor", skills_.waitUntil([this] { return screen_.shown("TouchControlls"); }, 3,
                                                       "stepping out from behind the counter did not give the walking "
                                                       "controls back"));
    tasks_.next("out from behind the counter", skills_.walkTo(kCounterApproach, true));
}

std::vector<Ref<GameObject>> Cashier::productsOnCounter() const {
    std::vector<Ref<GameObject>> out;
    GameObject* counter = screen_.find(kCounter);
    if (!counter) return out;
    const Vec3 middle = counter->transform().position();
    for (GameObject* object : runtime_.sceneObjects(false)) {
        if (!object->activeInHierarchy() || !object->getComponent<StoreProduct>()) continue;
        const Vec3 at = object->transform().position();
        if (at.y > 0.8f && glm::length(Vec2(at.x - middle.x, at.z - middle.z)) < kCounterReach &&
            !ownerWithNpc(*object))
            out.emplace_back(object);
    }
    return out;
}

Ref<GameObject> Cashier::paymentHeldOut() const {
    for (GameObject* object : runtime_.sceneObjects(false))
        if (object->activeInHierarchy() && object->getComponent<NPCPayment>()) return Ref<GameObject>(object);
    return {};
}

Ref<GameObject> Cashier::customerAtCounter() const {
    GameObject* counter = screen_.find(kCounter);
    if (!counter) return {};
    const Vec3 middle = counter->transform().position();
    Ref<GameObject> nearest;
    float best = kCounterReach * 2;
    for (GameObject* object : runtime_.sceneObjects(false)) {
        if (!object->activeInHierarchy() || object->name() != "Customer" || !object->getComponent<NPC>()) continue;
        const Vec3 at = object->transform().position();
        const float away = glm::length(Vec2(at.x - middle.x, at.z - middle.z));
        if (away < best) best = away, nearest = Ref<GameObject>(object);
    }
    return nearest;
}

bool Cashier::saleGoingOn() const {
    return screen_.shown("CashPayment") || screen_.shown("ATM_Screen") || !productsOnCounter().empty() ||
           paymentHeldOut() || screen_.amount("TotalCheckOut").value_or(0) != 0;
}

bool Cashier::planNextMove() {
    if (screen_.shown("changePanel") && screen_.shown("OkChangeBtn")) {
        planCash();
        return true;
    }
    if (screen_.shown("KeyOk") && !screen_.shown("AmountStatusTxt")) {
        planCard();
        return true;
    }
    const auto products = productsOnCounter();
    if (!products.empty()) {
        // A product that stays put after a few taps is one the player cannot scan.
        scans_ = products.front() == lastScanned_ ? scans_ + 1 : 1;
        lastScanned_ = products.front();
        if (scans_ > kMostScanTaps) {
            fail_("tapping " + products.front()->name() + " on the counter does not scan it");
            return true;
        }
        tasks_.next("scan " + products.front()->path(), skills_.tapThing(products.front()));
        tasks_.next("scanned", skills_.wait(0.15));
        return true;
    }
    if (const Ref<GameObject> payment = paymentHeldOut()) {
        // Who pays: the one holding the note or card out, else the customer standing at the counter.
        customer_ = ownerWithNpc(*payment);
        if (!customer_) customer_ = customerAtCounter();
        tasks_.next("take the payment", skills_.tapThing(payment));
        tasks_.next("taken", skills_.wait(0.3));
        return true;
    }
    return false;
}

void Cashier::planCash() {
    const auto total = screen_.amount("TotalCheckOut");
    const auto received = screen_.amount("ReceivedCash");
    const auto change = screen_.amount("ChangeCash");
    if (!total || !received || !change || *received - *total != *change || *change < 0) {
        fail_("the counter shows a bill of " + screen_.text("TotalCheckOut") + ", " + screen_.text("ReceivedCash") +
              " received and " + screen_.text("ChangeCash") + " change, which do not add up");
        return;
    }
    planChange(*change, true);
    tasks_.next("hand over", skills_.press("OkChangeBtn"));
    planSettled(*total, "");
}

// The notes for the change, counted on the display afterwards; a note short (a tap that did not
// land) is made up once, as a player who counts the change would.
void Cashier::planChange(long change, bool recount) {
    const long laid = screen_.amount("GivingCash").value_or(0);
    for (const int note : notesFor(change - laid)) tasks_.next("a note", skills_.press("Note" + std::to_string(note)));
    tasks_.next("the change counted", [this, change, recount] {
        const auto giving = screen_.amount("GivingCash");
        if (giving && *giving < change && recount) {
            runtime_.log().write("autoplay: the change shows " + screen_.text("GivingCash") + " for " + money(change) +
                                 "; the rest is laid out");
            planChange(change, false);
        } else if (!giving || *giving < change) {
            fail_("the change laid out shows " + screen_.text("GivingCash") + " for " + money(change) + " due");
        }
        return true;
    });
}

void Cashier::planCard() {
    const auto total = screen_.amount("TotalCheckOut");
    if (!total || *total <= 0 || *total % 100 != 0) {
        fail_("the counter shows a bill of \"" + screen_.text("TotalCheckOut") + "\", which the card machine cannot take");
        return;
    }
    tasks_.next("clear the machine", skills_.press("KeyClear"));
    for (const char digit : std::to_string(*total / 100))
        tasks_.next("a key", skills_.press(std::string("Key") + digit));
    tasks_.next("the amount keyed", [this, total = *total] {
        if (ScreenReader::parseAmount(screen_.text("machineTotalTxt")).value_or(0) != total)
            fail_("the card machine shows " + screen_.text("machineTotalTxt") + " for a bill of " + money(total));
        return true;
    });
    tasks_.next("charge", skills_.press("KeyOk"));
    planSettled(*total, kCardAccepted);
}

void Cashier::planSettled(long billCents, const std::string& shownAtEnd) {
    tasks_.next("paid", [this, billCents, shownAtEnd] {
        if (!shownAtEnd.empty() && screen_.text("AmountStatusTxt") != shownAtEnd) {
            fail_("the card machine says \"" + screen_.text("AmountStatusTxt") + "\"");
            return true;
        }
        checks_.billed(billCents);
        checks_.served(customer_);
        customer_ = {};
        return true;
    });
    tasks_.next("the counter resets", skills_.wait(1.5));
}

}  // namespace cardgame::autoplay
