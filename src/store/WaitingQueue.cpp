#include "store/WaitingQueue.h"

#include <algorithm>

#include "platform/nav/NavAgent.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"
#include "store/NPC.h"

namespace cardgame {

void WaitingQueue::describe(TypeBuilder<WaitingQueue>& t) {
    t.name("WaitingQueue");
    t.field("guestList", &WaitingQueue::guestList);
    t.field("CheckOutPoints", &WaitingQueue::CheckOutPoints);
    t.field("EntrancePoints", &WaitingQueue::EntrancePoints);
    t.field("entrancePosition", &WaitingQueue::entrancePosition);
    t.field("guestsInPlace", [](const WaitingQueue& q) { return q.guestsInPlace(); });
}

Ref<WaitingQueue> WaitingQueue::instance(Runtime& runtime) { return instanceOf<WaitingQueue>(runtime); }

void WaitingQueue::awake() { claim(*this); }

void WaitingQueue::start() {
    std::vector<Vec3> positions = positionList;
    for (const Ref<GameObject>& point : CheckOutPoints)
        if (point) positions.push_back(point->transform().localPosition());
    GenerateWaitingQueue(positions);
}

void WaitingQueue::GenerateWaitingQueue(const std::vector<Vec3>& positions) {
    positionList = positions;
    if (EntrancePoints) entrancePosition = EntrancePoints->transform().localPosition();
    guestList.clear();
    inLine_.clear();
}

bool WaitingQueue::CanAddGuest() const { return guestList.size() < positionList.size(); }

void WaitingQueue::AddAIGuest(NavAgent& agent) {
    if (!CanAddGuest()) return;
    const Ref<GameObject> guest(agent.gameObject());
    const Ref<NPC> npc = agent.getComponent<NPC>();
    if (!npc) return;
    guestList.push_back(guest);
    // Sent on to its place when it reaches the entrance: the place it holds then, behind everyone
    // who got there first.
    const Ref<WaitingQueue> self(this);
    startRoutine(npc->MOveToCheckOUt(entrancePosition, [self, guest]() -> std::optional<Vec3> {
        return self ? self->reachLine(guest) : std::nullopt;
    }));
}

void WaitingQueue::AddGuest(GameObject& guest) {
    if (!CanAddGuest()) return;
    const Ref<GameObject> added(guest);
    guestList.push_back(added);
    const Ref<WaitingQueue> self(this);
    TweenEngine& tweens = runtime().service<TweenEngine>();
    tweens.moveLocalTo(added, entrancePosition, 1).onComplete([self, added, &tweens] {
        if (!self || !added) return;
        if (const std::optional<Vec3> place = self->placeOf(added)) tweens.moveLocalTo(added, *place, 1);
    });
}

Ref<GameObject> WaitingQueue::GetFirstInQueue() {
    if (guestList.empty()) return {};
    const Ref<GameObject> first = guestList.front();
    guestList.erase(guestList.begin());
    RelocateAllGuests();
    return first;
}

void WaitingQueue::LeaveQueue(GameObject& guest) {
    const auto it = std::find(guestList.begin(), guestList.end(), Ref<GameObject>(&guest));
    if (it == guestList.end()) return;
    guestList.erase(it);
    RelocateAllGuests();
}

// Those still on their way to the entrance walk on: they learn their place when they get there.
void WaitingQueue::RelocateAllGuests() {
    for (size_t i = 0; i < guestList.size(); ++i)
        if (guestList[i] && inLine(guestList[i]))
            if (const Ref<NPC> npc = guestList[i]->getComponent<NPC>()) npc->MoveToNext(positionList[i]);
}

// The turn goes by who reaches the line first, not who joined first: a guest that joined later but
// got to the entrance sooner would otherwise stand in the way of the earlier one's walk to the front,
// and neither would ever reach its place.
std::optional<Vec3> WaitingQueue::reachLine(const Ref<GameObject>& guest) {
    const auto at = std::find(guestList.begin(), guestList.end(), guest);
    if (at == guestList.end()) return std::nullopt;
    std::erase_if(inLine_, [&](const Ref<GameObject>& g) {
        return !g || std::find(guestList.begin(), guestList.end(), g) == guestList.end();
    });
    if (!inLine(guest)) {
        const auto firstOnTheWay = std::find_if(guestList.begin(), at, [&](const Ref<GameObject>& g) { return !inLine(g); });
        std::rotate(firstOnTheWay, at, at + 1);
        inLine_.push_back(guest);
    }
    return placeOf(guest);
}

bool WaitingQueue::inLine(const Ref<GameObject>& guest) const {
    return std::find(inLine_.begin(), inLine_.end(), guest) != inLine_.end();
}

int WaitingQueue::guestsInPlace() const {
    int count = 0;
    for (size_t i = 0; i < guestList.size(); ++i) {
        if (!guestList[i]) break;
        const Ref<NavAgent> agent = guestList[i]->getComponent<NavAgent>();
        const Vec3 at = guestList[i]->transform().position() - positionList[i];
        // Near enough to be taken for this place's guest.
        if (!agent || !NPC::arrived(*agent) || glm::length(Vec2(at.x, at.z)) >= kInPlaceReach) break;
        ++count;
    }
    return count;
}

std::optional<Vec3> WaitingQueue::placeOf(const Ref<GameObject>& guest) const {
    const auto it = std::find(guestList.begin(), guestList.end(), guest);
    if (it == guestList.end()) return std::nullopt;
    return positionList[static_cast<size_t>(it - guestList.begin())];
}

}  // namespace cardgame
