#include "autoplay/DayChecks.h"

#include <algorithm>
#include <cstdlib>

#include "platform/nav/NavAgent.h"
#include "store/NPC.h"
#include "store/NPCSpawner.h"
#include "store/WaitingQueue.h"

namespace cardgame::autoplay {

namespace {

constexpr float kStillReach = 0.01f;  // moving less than a centimetre is standing still

bool queued(Runtime& runtime, const GameObject& object) {
    const Ref<WaitingQueue> queue = WaitingQueue::instance(runtime);
    if (!queue) return false;
    return std::any_of(queue->guestList.begin(), queue->guestList.end(),
                       [&](const Ref<GameObject>& g) { return g.get() == &object; });
}

// In the queue and at its own place there, or at the counter (where it stops walking to be served).
bool inQueuePlace(Runtime& runtime, GameObject& object) {
    const Ref<WaitingQueue> queue = WaitingQueue::instance(runtime);
    if (!queue) return false;
    const std::optional<Vec3> place = queue->placeOf(Ref<GameObject>(&object));
    if (!place) return false;
    const Ref<NavAgent> agent = object.getComponent<NavAgent>();
    const Vec3 off = object.transform().position() - *place;
    return (agent && !agent->enabled()) || glm::length(Vec2(off.x, off.z)) < WaitingQueue::kInPlaceReach;
}

}  // namespace

std::string money(long cents) {
    const long whole = std::abs(cents) / 100, part = std::abs(cents) % 100;
    return std::string(cents < 0 ? "-" : "") + "$" + std::to_string(whole) + "." + (part < 10 ? "0" : "") +
           std::to_string(part);
}

DayChecks::Watched* DayChecks::watched(const GameObject& object) {
    for (auto* list : {&customers_, &others_})
        for (Watched& w : *list)
            if (!w.gone && w.object.get() == &object) return &w;
    return nullptr;
}

void DayChecks::served(const Ref<GameObject>& customer) {
    if (!customer) return;
    if (Watched* w = watched(*customer)) w->servedHere = true;
}

void DayChecks::observe(Runtime& runtime) {
    const double now = runtime.clock().time();
    for (auto* list : {&customers_, &others_})
        for (Watched& w : *list)
            if (!w.gone && !w.object) {
                w.gone = true;
                runtime.log().write("autoplay: " + w.kind + " " + std::to_string(w.number) + " is gone" +
                                    (w.servedHere ? ", served" : w.carried ? ", with products" : ""));
            }
    for (GameObject* object : runtime.sceneObjects(false)) {
        const Ref<NPC> npc = object->getComponent<NPC>();
        if (!npc || !object->activeInHierarchy()) continue;
        Watched* w = watched(*object);
        if (!w) {
            const bool customer = object->name() == NPCSpawner::kCustomerName;
            auto& list = customer ? customers_ : others_;
            const int number = ++(customer ? customersCounted_ : othersCounted_);
            list.push_back({Ref<GameObject>(object), object->name(), number, object->transform().position(), now, 0,
                            now, 0, false, false, false});
            w = &list.back();
        }
        w->carried = !npc->product_ID.empty();
        const Vec3 place = object->transform().position();
        // Waiting at one's place in the queue, seated at the table or being served is standing still
        // by right; stuck on the way to one's place in the queue is not.
        const bool atPlace = inQueuePlace(runtime, *object);
        if (glm::length(place - w->lastPlace) > kStillReach || atPlace || npc->isSit || npc->isPlayAI) {
            w->lastPlace = place;
            w->stillSince = now;
        }
        w->longestStill = std::max(w->longestStill, now - w->stillSince);
        // In the queue, a customer gets to its place within a minute however it jostles on the way.
        if (atPlace || !queued(runtime, *object)) w->onTheWaySince = now;
        w->longestOnTheWay = std::max(w->longestOnTheWay, now - w->onTheWaySince);
    }
}

void DayChecks::newDay(long cashCents) {
    startCash_ = cashCents;
    orders_ = 0;
    bills_ = 0;
    for (auto* list : {&customers_, &others_})
        list->erase(std::remove_if(list->begin(), list->end(), [](const Watched& w) { return w.gone || !w.object; }),
                    list->end());
}

bool DayChecks::settled(Runtime& runtime) const {
    return std::all_of(customers_.begin(), customers_.end(), [&](const Watched& c) {
        return c.servedHere || c.gone || !c.object || queued(runtime, *c.object);
    });
}

bool DayChecks::allServedOrGone() const {
    return std::all_of(customers_.begin(), customers_.end(),
                       [](const Watched& c) { return c.servedHere || c.gone || !c.object; });
}

std::vector<std::string> DayChecks::broken(Runtime& runtime, long endCashCents) const {
    std::vector<std::string> out;
    const long expected = startCash_ - orders_ + bills_;
    if (endCashCents != expected)
        out.push_back("the cash shows " + money(endCashCents) + ", but " + money(startCash_) + " less orders of " +
                      money(orders_) + " plus bills of " + money(bills_) + " make " + money(expected));
    for (const Watched& c : customers_) {
        const bool inQueue = !c.gone && c.object && queued(runtime, *c.object);
        const bool leftEmpty = c.gone && !c.carried;
        if (!c.servedHere && !inQueue && !leftEmpty)
            out.push_back("customer " + std::to_string(c.number) + " was not served, is not in the queue and " +
                          (c.gone ? "left with products" : "is still in the store"));
    }
    for (const auto* list : {&customers_, &others_})
        for (const Watched& w : *list)
            if (w.longestStill > kLongestStandstill)
                out.push_back(w.kind + " " + std::to_string(w.number) + " stood still for " +
                              std::to_string(static_cast<int>(w.longestStill)) + " s away from its place");
    for (const Watched& c : customers_)
        if (c.longestOnTheWay > kLongestStandstill)
            out.push_back("customer " + std::to_string(c.number) + " was in the queue " +
                          std::to_string(static_cast<int>(c.longestOnTheWay)) + " s without reaching its place");
    return out;
}

}  // namespace cardgame::autoplay
