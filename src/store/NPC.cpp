#include "store/NPC.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>

#include "core/GameManager.h"
#include "platform/physics/Collision.h"
#include "platform/render/Outline.h"
#include "store/CashierDesk.h"
#include "store/ClientPos.h"
#include "store/Crowd.h"
#include "store/DetectCollision.h"
#include "store/NPCPayment.h"
#include "store/NPCSpawner.h"
#include "store/Placement.h"
#include "store/StoreProduct.h"
#include "store/WaitingQueue.h"

namespace cardgame {

namespace {

float flatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(a.x - b.x, a.z - b.z)); }

// An agent held back by its neighbours settles, or keeps jostling, this near its end without
// reporting 0.
constexpr float kSettleReach = 0.4f;

}  // namespace

void NPC::describe(TypeBuilder<NPC>& t) {
    t.name("NPC");
    t.field("anim", &NPC::anim);
    t.field("EnterPoint", &NPC::EnterPoint);
    t.field("next", &NPC::next);
    t.field("checkOutPos", &NPC::checkOutPos);
    t.field("ExitPos", &NPC::ExitPos);
    t.field("Exit", &NPC::Exit);
    t.field("EndPoint", &NPC::EndPoint);
    t.field("EndRPoint", &NPC::EndRPoint);
    t.field("AIPlay", &NPC::AIPlay);
    t.field("ToEnter", &NPC::ToEnter);
    t.field("runawayDestination", &NPC::runawayDestination);
    t.field("lookingSpeed", &NPC::lookingSpeed);
    t.field("animSpeed", &NPC::animSpeed);
    t.field("pos", &NPC::pos);
    t.field("shoping", &NPC::shoping);
    t.field("checkOut", &NPC::checkOut);
    t.field("CashDolor", &NPC::CashDolor);
    t.field("Card", &NPC::Card);
    t.field("ProductParent", &NPC::ProductParent);
    t.field("checkout", &NPC::checkout);
    t.field("ProductHolders", &NPC::ProductHolders);
    t.field("product_ID", &NPC::product_ID);
    t.field("isSit", &NPC::isSit);
    t.field("isPlayAI", &NPC::isPlayAI);
    t.field("iscrowd", &NPC::iscrowd);
    t.field("isleft", &NPC::isleft);
    t.field("t", &NPC::t);
    t.field("checoutStatus", &NPC::checoutStatus);
    t.operation("BagStatus", &NPC::BagStatus);
    t.operation("CheckOutMethod", &NPC::CheckOutMethod);
    t.operation("CheckOut", &NPC::CheckOut);
    t.operation("ExitFromShop", &NPC::ExitFromShop);
    t.operation("SetIdle", &NPC::SetIdle);
    t.operation("StartCheckOutOnTigger", &NPC::StartCheckOutOnTigger);
    t.operation("CheckForCheckOut", &NPC::CheckForCheckOut);
    t.operation("ChangeCashParent", &NPC::ChangeCashParent);
}

// ---- lifecycle ----

void NPC::start() {
    Runtime& rt = runtime();
    cashierDesk = CashierDesk::instance(rt);
    gameManager = GameManager::instance(rt);
    nPCSpawner = NPCSpawner::instance(rt);
    for (const Ref<GameObject>& held : {CashDolor, Card})
        if (held)
            if (const Ref<NPCPayment> payment = held->getComponent<NPCPayment>()) payment->npc = Ref<NPC>(this);

    const std::array<Ref<GameObject>, 2> streetEnds = findPoints();
    if (nPCSpawner) checkOutPos = nPCSpawner->currentCheckOut;
    detect = DetectCollision::instance(rt);
    agent = getComponent<NavAgent>();
    if (transform().childCount() > 0) anim = transform().child(0)->getComponent<Animator>();

    if (CashDolor) CashDolor->transform().setLocalScale(Vec3(0.7f));
    if (Card) Card->transform().setLocalScale(Vec3(0.5f));

    if (isSit) {
        if (anim) anim->play(kSit);
        return;
    }
    setSpeed(animSpeed);
    if (!iscrowd) {
        if (EnterPoint && agent) agent->setDestination(EnterPoint->transform().position());
        return;
    }
    leftBoundrty = streetEnds[0];
    rightBoundry = streetEnds[1];
    const Ref<GameObject>& end = isleft ? leftBoundrty : rightBoundry;
    if (end && agent) agent->setDestination(end->transform().position());
}

namespace {

// The way's points as the last character found them. Characters come and go all day (a busy street
// makes several a second) and the scene holds thousands of objects, so the walk is made again only
// when a point found then is gone, inactive or renamed, or was not found.
struct WayPoints {
    explicit WayPoints(Runtime&) {}
    std::vector<Ref<GameObject>> found;

    bool stillGood(std::initializer_list<std::string_view> names) const {
        if (found.size() != names.size()) return false;
        auto point = found.begin();
        for (const std::string_view name : names) {
            const Ref<GameObject>& p = *point++;
            if (!p || !p->activeInHierarchy() || p->name() != name) return false;
        }
        return true;
    }
};

}  // namespace

// One walk of the scene for every point, made again only when the points have changed.
std::array<Ref<GameObject>, 2> NPC::findPoints() {
    const std::initializer_list<std::string_view> names = {kEnter,   kNext,   kExitPos, kExit, kEndPos,
                                                           kEndRPos, kAIPlay, kLB,      kRB};
    WayPoints& points = runtime().service<WayPoints>();
    if (!points.stillGood(names)) points.found = runtime().findByNames(names);
    const std::vector<Ref<GameObject>>& found = points.found;
    EnterPoint = found[0];
    next = found[1];
    ExitPos = found[2];
    Exit = found[3];
    EndPoint = found[4];
    EndRPoint = found[5];
    AIPlay = found[6];
    return {found[7], found[8]};
}

void NPC::update() {
    if (ToEnter) {
        enterStep();
    } else {
        if (!shoping && standingAt(runawayDestination)) Purchasing();
        if (checkout && checkOutPos && within(checkOutPos->transform().position(), kStandReach)) WaitForCheckOut();
    }
    CheckStatusWalking();
}

// On the way in: "Enter", then "Next_Pos", then a shopping point (or, for the opponent, its seat).
void NPC::enterStep() {
    if (EnterPoint && within(EnterPoint->transform().position(), kWayPointReach)) {
        if (!next) return;
        runawayDestination = next->transform().position();
        if (agent) agent->setDestination(runawayDestination);
        Direction_Manager(runawayDestination);
    } else if (next && within(next->transform().position(), kWayPointReach)) {
        if (isPlayAI) {
            if (AIPlay && agent) agent->setDestination(AIPlay->transform().position());
            Direction_Manager(runawayDestination);
            return;
        }
        pos = choosePoint();
        if (!pos) return;
        runawayDestination = pos->transform().position();
        if (agent) agent->setDestination(runawayDestination);
        Direction_Manager(runawayDestination);
        ToEnter = false;
    } else if (AIPlay && within(AIPlay->transform().position(), kWayPointReach)) {
        sitDown();
    }
}

// A random stocked shopping point, or the store's fallback when none has held stock yet.
Ref<GameObject> NPC::choosePoint() const {
    if (!detect) return {};
    if (detect->clientPos.empty()) return detect->DefaultclientPos;
    const int i = runtime().random().range(0, static_cast<int>(detect->clientPos.size()));
    return detect->clientPos[static_cast<size_t>(i)];
}

void NPC::sitDown() {
    transform().setPositionAndRotation(AIPlay->transform().position(), AIPlay->transform().rotation());
    if (anim && anim->getFloat(kSpeed) > 0) anim->setFloat(kSpeed, 0);
    // Held seated by its parameter too, so a last step of the agent cannot stand it up again.
    if (anim && anim->hasParameter(kSit)) anim->setBool(kSit, true);
    if (anim) anim->play(kSit);
    gameObject().setTag(kAIPlayerTag);
    ToEnter = false;
}

// ---- browsing and picking ----

void NPC::Purchasing() {
    standStill();
    if (pos) {
        if (const Ref<GameObject> points = pos->transform().parent())
            if (const Ref<GameObject> shelf = points->transform().parent()) transform().lookAt(
                Vec3(shelf->transform().position().x, transform().position().y, shelf->transform().position().z));
    }
    t += static_cast<float>(runtime().clock().deltaTime());
    if (t < kBrowseSeconds) return;
    shoping = true;
    t = 0;
    PikProduct();
}

void NPC::PikProduct() {
    if (agent) agent->Stop();
    if (ProductHolders.empty()) {
        runtime().log().write("Empty Rack");
        leaveEmptyHanded();
        return;
    }
    if (anim) anim->setBool(kPickupMedium, true);
    startRoutine(PikRackProducts(kPickSeconds));
}

Routine NPC::PikRackProducts(double seconds) {
    const int picks = runtime().random().range(1, kMostPicks + 1);
    for (int k = 0; k < picks; ++k) {
        const int i = runtime().random().range(0, static_cast<int>(ProductHolders.size()));
        const Ref<Placement> slot = ProductHolders[static_cast<size_t>(i)];
        const int id = slot && ProductParent ? slot->BuyProduct(*ProductParent) : 0;
        if (id < 1) break;
        product_ID.push_back(id);
        co_await waitRealSeconds(seconds);
    }
    co_await waitRealSeconds(0.1);
    if (anim) anim->setBool(kPickupMedium, false);
    // A customer with nothing in its bag has nothing to pay for: it leaves as at an empty shelf
    // instead of holding the counter up.
    if (!ProductParent || ProductParent->transform().childCount() == 0) {
        leaveEmptyHanded();
        co_return;
    }
    if (agent) agent->Resume();
    if (nPCSpawner) checkOutPos = nPCSpawner->currentCheckOut;
    if (const Ref<WaitingQueue> queue = WaitingQueue::instance(runtime()); queue && agent)
        queue->AddAIGuest(*agent);
    setSpeed(animSpeed);
    checkOut = true;
}

void NPC::leaveEmptyHanded() {
    if (agent) agent->Resume();
    ExitFromShop();
    setSpeed(animSpeed);
    shoping = false;
}

void NPC::WaitForCheckOut() {
    const Vec3 at = checkOutPos->transform().position();
    transform().lookAt(Vec3(at.x, transform().position().y, at.z));
    checkout = false;
}

void NPC::CheckStatusWalking() {
    if (!agent || !agent->isActiveAndEnabled() || !anim) return;
    if (!arrived(*agent))
        anim->setFloat(kSpeed, animSpeed);
    else if (anim->getFloat(kSpeed) > 0)
        anim->setFloat(kSpeed, 0);
}

// ---- the queue ----

Routine NPC::MOveToCheckOUt(Vec3 startPos, std::function<std::optional<Vec3>()> finalPos) {
    if (agent) agent->setDestination(startPos);
    const Ref<NavAgent> walker = agent;
    co_await waitUntil([walker] { return !walker || arrived(*walker); });
    if (!walker) co_return;
    if (const std::optional<Vec3> place = finalPos()) walker->setDestination(*place);
}

void NPC::MoveToNext(const Vec3& nextPos) {
    if (agent && agent->isActiveAndEnabled()) agent->setDestination(nextPos);
}

// ---- at the counter ----

void NPC::StartCheckOutOnTigger() {
    playCue(true);
    checkout = false;
    if (anim) anim->setFloat(kSpeed, 0);
    if (agent) agent->setEnabled(false);
    cashierDesk = CashierDesk::instance(runtime());
    if (!cashierDesk) return;  // no counter in this store: the customer waits at the front
    cashierDesk->ServeCustomer(Ref<NPC>(this));
    ProductsCheckOut();
}

void NPC::ProductsCheckOut() {
    if (!cashierDesk) return;
    if (!readyToCheckOut()) {
        invoke("CheckForCheckOut", 1);
        return;
    }
    cashierDesk->CheckoutStatus(true);
    startRoutine(GetProducts());
}

// The player stands behind the counter and is serving this customer, or nobody yet (then this one):
// a customer never lays its products down in the middle of another's sale.
bool NPC::readyToCheckOut() {
    return cashierDesk && cashierDesk->StartCheckOut && cashierDesk->ServeCustomer(Ref<NPC>(this));
}

void NPC::CheckForCheckOut() {
    if (readyToCheckOut()) {
        cancelInvoke("CheckForCheckOut");
        ProductsCheckOut();
        return;
    }
    invoke("CheckForCheckOut", 1);
}

Routine NPC::GetProducts() {
    if (!ProductParent || !cashierDesk) co_return;
    const int n = ProductParent->transform().childCount();
    cashierDesk->customerProducts = n;
    for (int i = 0; i < n; ++i) {
        if (!ProductParent || ProductParent->transform().childCount() == 0 || !nPCSpawner ||
            i >= static_cast<int>(nPCSpawner->CheckOutPos.size()))
            co_return;
        const Ref<GameObject> product = ProductParent->transform().child(0);
        product->transform().setParent(nPCSpawner->CheckOutPos[static_cast<size_t>(i)]);
        product->transform().setLocalPosition(Vec3(0));
        product->transform().setLocalRotation(math::identity());
        // The unit keeps its own scale: it is the unit's size, and at 1 it would cover the counter.
        if (const Ref<StoreProduct> item = product->getComponent<StoreProduct>()) {
            item->IsCheckOut = true;
            item->npc = Ref<NPC>(this);
            if (item->productOutline) item->productOutline->setEnabled(true);
        }
        if (const Ref<Collider> collider = product->getComponent<Collider>()) collider->setEnabled(true);
        product->setActive(true);
        co_await waitSeconds(0.1);
    }
}

void NPC::CheckOutMethod() {
    const int r = runtime().random().range(0, 10);
    if (r <= 3) {
        checkout = false;
        EnableCash(false);
    } else {
        EnableCash(true);
        checkout = true;
    }
}

void NPC::EnableCash(bool cash) {
    if (CashDolor) CashDolor->setActive(cash);
    if (Card) Card->setActive(!cash);
    if (anim) anim->setBool(kHandMoney, true);
    invoke("ChangeCashParent", 1);
}

// The held note or card stays where the hand put it.
void NPC::ChangeCashParent() {
    for (const Ref<GameObject>& held : {CashDolor, Card})
        if (held) held->transform().setParent(nullptr, true);
}

void NPC::CheckOut() {
    if (cashierDesk) cashierDesk->PaymentMethod(checkout);
    DisablePayment();
}

void NPC::DisablePayment() {
    // A tap before the hand let go: the pending detach would leave both at the scene's root for good.
    cancelInvoke("ChangeCashParent");
    for (const Ref<GameObject>& held : {CashDolor, Card}) {
        if (!held) continue;
        held->setActive(false);
        held->transform().setParent(&gameObject(), true);
    }
    if (anim) anim->setBool(kHandMoney, false);
}

// ---- leaving ----

void NPC::ExitFromShop() {
    // Its own place, once: the customer at the front may not be this one.
    if (checkOut && !leftQueue_)
        if (const Ref<WaitingQueue> queue = WaitingQueue::instance(runtime())) queue->LeaveQueue(gameObject());
    leftQueue_ = leftQueue_ || checkOut;
    if (agent) agent->setEnabled(true);
    if (!ExitPos) return;
    runawayDestination = ExitPos->transform().position();
    headFor(runawayDestination);
}

void NPC::ExitPointShop() {
    if (!Exit) return;
    runawayDestination = Exit->transform().position();
    headFor(runawayDestination);
}

void NPC::ExitEndShop() {
    const Ref<GameObject>& end = runtime().random().range(0, 5) <= 2 ? EndPoint : EndRPoint;
    if (!end) return;
    runawayDestination = end->transform().position();
    headFor(runawayDestination);
}

void NPC::headFor(const Vec3& point) {
    if (agent) agent->setDestination(point);
    Direction_Manager(point);
    setSpeed(animSpeed);
}

// ---- contacts ----

void NPC::onTriggerEnter(Collider& other) {
    const std::string& name = other.gameObject().name();
    if (name == kCheckOutPos) {
        if (checoutStatus) return;
        checoutStatus = true;
        invoke("StartCheckOutOnTigger", 1);
    } else if (name == kExitPos) {
        ExitPointShop();
    } else if (name == kExit) {
        ExitEndShop();
    } else if (name == kEndPos || name == kEndRPos) {
        removeSelf();
    } else if (name == kNext) {
        playCue(false);
    }
}

void NPC::onCollisionEnter(const Collision& collision) {
    const std::string& name = collision.gameObject().name();
    if (name == kLeftBoundry || name == kRightBoundry) removeSelf();
}

// Destroyed at an end point or a boundary: the spawner that made this character counts one fewer,
// whichever end it reached, and only once.
void NPC::removeSelf() {
    if (removed_) return;
    removed_ = true;
    runtime().destroy(Ref<GameObject>(gameObject()));
    if (spawnerCount_) spawnerCount_->Npc_Counter = std::max(0, spawnerCount_->Npc_Counter - 1);
    if (crowdCount_) crowdCount_->Crowd_Counter = std::max(0, crowdCount_->Crowd_Counter - 1);
    spawnerCount_ = {};
    crowdCount_ = {};
}

void NPC::countedBy(NPCSpawner& spawner) { spawnerCount_ = Ref<NPCSpawner>(&spawner); }
void NPC::countedBy(Crowd& crowd) { crowdCount_ = Ref<Crowd>(&crowd); }

// ---- public actions for the scene ----

void NPC::BagStatus(bool en) {
    if (!ProductParent) return;
    if (const Ref<GameObject> bag = ProductParent->transform().parent()) bag->setActive(en);
}

void NPC::SetIdle() {
    if (anim && anim->getFloat(kSpeed) > 0) anim->setFloat(kSpeed, 0);
    if (agent) agent->setEnabled(false);
}

void NPC::StartMoving(const GameObject& point) {
    if (!agent) return;
    agent->setEnabled(true);
    agent->setDestination(point.transform().position());
    setSpeed(animSpeed);
}

// ---- helpers ----

// One step of turning toward a point on the floor; the agent turns the character while it walks.
void NPC::Direction_Manager(const Vec3& whereTolook) {
    const Vec3 here = transform().position();
    const Vec3 along(whereTolook.x - here.x, 0, whereTolook.z - here.z);
    if (glm::length(along) < 1e-4f) return;
    const float step = std::clamp(lookingSpeed * static_cast<float>(runtime().clock().deltaTime()), 0.0f, 1.0f);
    transform().setRotation(glm::slerp(transform().rotation(), math::lookRotation(glm::normalize(along)), step));
}

void NPC::setSpeed(float value) {
    if (anim) anim->setFloat(kSpeed, value);
}

void NPC::standStill() {
    if (anim && anim->getFloat(kSpeed) > 0) anim->setFloat(kSpeed, 0);
}

bool NPC::within(const Vec3& point, float reach) const {
    return flatDistance(transform().position(), point) < reach;
}

// Standing at `point`: within reach of it, or held just short of it by the others around it.
bool NPC::standingAt(const Vec3& point) const {
    if (within(point, kStandReach)) return true;
    return agent && agent->isActiveAndEnabled() && agent->hasDestination() && within(point, kSettleReach) &&
           arrived(*agent);
}

bool NPC::arrived(const NavAgent& agent) {
    return agent.remainingDistance() < kSettleReach;
}

void NPC::playCue(bool checkoutAlert) {
    if (!gameManager) gameManager = GameManager::instance(runtime());
    if (gameManager) gameManager->play(checkoutAlert ? gameManager->CheckOutAlertFx : gameManager->CustomerEnterFx);
}

}  // namespace cardgame
