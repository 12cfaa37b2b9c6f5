#include <gtest/gtest.h>

#include "store/CustomerWorld.h"

namespace cardgame::testing {
namespace {

// Customers that have done their shopping, joined at `at` one after the other.
std::vector<Ref<NPC>> join(CustomerWorld& w, const std::vector<Vec3>& at) {
    std::vector<Ref<NPC>> guests;
    for (const Vec3& p : at) {
        const Ref<NPC> npc = w.make(p);
        w.world.frames(1);
        npc->checkOut = true;
        w.queue().AddAIGuest(*npc->getComponent<NavAgent>());
        guests.push_back(npc);
    }
    return guests;
}

bool standsAt(const Ref<NPC>& npc, const Vec3& place) {
    return flat(npc->transform().position(), place) < WaitingQueue::kInPlaceReach &&
           NPC::arrived(*npc->getComponent<NavAgent>());
}

TEST(WaitingQueue, WhenTheFrontLeavesEveryGuestMovesUpToItsIndex) {
    CustomerWorld w;
    const std::vector<Ref<NPC>> guests = join(w, {{2, 0, -2}, {1, 0, -2.5f}, {0, 0, -3}});
    ASSERT_TRUE(w.runUntil([&] { return w.queue().guestsInPlace() == 3; }));

    guests[0]->ExitFromShop();
    ASSERT_EQ(w.queue().guestList.size(), 2u);
    ASSERT_TRUE(w.runUntil([&] {
        return standsAt(guests[1], w.queue().positionList[0]) && standsAt(guests[2], w.queue().positionList[1]);
    }));
    EXPECT_EQ(w.queue().guestList[0], Ref<GameObject>(guests[1]->gameObject()));
}

TEST(WaitingQueue, HoldsNoMoreGuestsThanPlaces) {
    CustomerWorld w;
    const size_t places = w.queue().positionList.size();
    std::vector<Vec3> at;
    for (size_t i = 0; i <= places; ++i) at.push_back({-2.0f + static_cast<float>(i), 0, -3});
    const std::vector<Ref<NPC>> guests = join(w, at);
    EXPECT_EQ(w.queue().guestList.size(), places);
    EXPECT_FALSE(w.queue().placeOf(Ref<GameObject>(guests.back()->gameObject())));
}

// Promoted on its way to the entrance, a guest goes on to the place it holds then, not the one it was
// given when it joined.
TEST(WaitingQueue, AGuestPromotedOnItsWayInGoesToItsCurrentPlace) {
    CustomerWorld w;
    const std::vector<Ref<NPC>> first = join(w, {{4, 0, -1}});
    ASSERT_TRUE(w.runUntil([&] { return w.queue().guestsInPlace() == 1; }));
    const std::vector<Ref<NPC>> second = join(w, {{-3, 0, -4}});
    w.world.run(0.5);
    first[0]->ExitFromShop();
    ASSERT_TRUE(w.runUntil([&] { return standsAt(second[0], w.queue().positionList[0]); }));
    w.world.run(3);
    EXPECT_TRUE(standsAt(second[0], w.queue().positionList[0]));
}

// The guest who joined first but comes from further away reaches the line second: it queues behind
// the one already there instead of trying to walk through it to the front.
TEST(WaitingQueue, TheTurnGoesByWhoReachesTheLineFirst) {
    CustomerWorld w;
    const std::vector<Ref<NPC>> guests = join(w, {{-3, 0, -4}, {4, 0, -1}});
    ASSERT_TRUE(w.runUntil([&] { return w.queue().guestsInPlace() == 2; }));
    EXPECT_EQ(w.queue().guestList[0], Ref<GameObject>(guests[1]->gameObject()));
    EXPECT_EQ(w.queue().guestList[1], Ref<GameObject>(guests[0]->gameObject()));
}

}  // namespace
}  // namespace cardgame::testing
