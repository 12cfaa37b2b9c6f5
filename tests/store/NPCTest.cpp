#include <gtest/gtest.h>

#include <set>

#include "platform/physics/BoxCollider.h"
#include "store/CustomerWorld.h"
#include "store/Placement.h"

namespace cardgame::testing {
namespace {

int unitsOnShelves(Runtime& runtime) {
    int units = 0;
    for (const Ref<Placement>& slot : runtime.findObjectsOfType<Placement>()) units += slot->ProductCounter;
    return units;
}

// The first customer of an opened store, once it has been made.
Ref<NPC> firstCustomer(CustomerWorld& w) {
    w.open();
    w.world.frames(1);
    w.open(false);  // no more customers
    return w.characters(NPCSpawner::kCustomerName).front();
}

bool leaving(CustomerWorld& w, const Ref<NPC>& npc) {
    return !npc || flat(npc->destinationChosen(), w.point(NPC::kExitPos)) < 1e-4f ||
           flat(npc->destinationChosen(), w.point(NPC::kExit)) < 1e-4f;
}

// A character removed at an end point or a boundary lowers the count of the spawner that made it, by
// its kind, and only once, even when it touches both in one step.
TEST(NPC, ARemovedCharacterLowersOnlyItsOwnSpawnersCountOnce) {
    struct Case {
        const char* kind;
        bool atEnd, atBoundary;
    };
    const Case cases[] = {{NPCSpawner::kCustomerName, true, false}, {NPCSpawner::kCustomerName, false, true},
                          {NPCSpawner::kCustomerName, true, true},  {Crowd::kWalkerName, true, false},
                          {Crowd::kWalkerName, false, true},        {Crowd::kWalkerName, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.atEnd ? " at the end point" : "") +
                     (c.atBoundary ? " at a boundary" : ""));
        CustomerWorld w;
        if (c.atEnd && c.atBoundary) {  // a boundary across the end point
            GameObject& wall = w.world.object(NPC::kLeftBoundry);
            wall.transform().setPosition(w.point(NPC::kEndPos));
            wall.addComponent<BoxCollider>().size = {1, 2, 1};
        }
        firstCustomer(w);
        const Ref<NPC> npc = w.characters(c.kind).front();
        const int customers = w.spawner().Npc_Counter, walkers = w.crowd().Crowd_Counter;
        ASSERT_EQ(customers, 1);
        ASSERT_EQ(walkers, 1);
        const Vec3 to = c.atEnd ? w.point(NPC::kEndPos) : w.point(NPC::kLB);
        npc->transform().setPosition(to + Vec3(0, 0, c.atEnd ? 0 : -0.3f));
        w.world.frames(4);
        EXPECT_FALSE(npc);
        const bool customer = std::string_view(c.kind) == NPCSpawner::kCustomerName;
        EXPECT_EQ(w.spawner().Npc_Counter, customer ? 0 : 1);
        EXPECT_EQ(w.crowd().Crowd_Counter, customer ? 1 : 0);
    }
}

TEST(NPC, BrowsesForSixTenthsOfASecondFacingTheShelfThenPicks) {
    CustomerWorld w;
    const Ref<NPC> npc = firstCustomer(w);
    ASSERT_TRUE(w.runUntil([&] { return npc->t > 0; }));
    EXPECT_FALSE(npc->shoping);
    int frames = 1;
    while (!npc->shoping && frames < 120) {
        w.world.frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames / 60.0, NPC::kBrowseSeconds, 1.5 / 60);
    EXPECT_TRUE(npc->anim->getBool(NPC::kPickupMedium));
    // Facing the shelf the shopping point belongs to.
    const Vec3 shelf = npc->shoppingPoint()->transform().parent()->transform().parent()->transform().position();
    const Vec3 toShelf = glm::normalize(Vec3(shelf.x, 0, shelf.z) - Vec3(npc->transform().position().x, 0,
                                                                              npc->transform().position().z));
    EXPECT_GT(glm::dot(npc->transform().forward(), toShelf), 0.99f);
}

// Whatever the draw, a customer takes 1 to 5 units, all of them from slots it touched on its way, into
// its bag, and then joins the queue.
TEST(NPC, PicksOneToFiveUnitsFromTheSlotsItTouched) {
    std::set<size_t> counts;
    for (uint64_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE(seed);
        RuntimeOptions options;
        options.seed = seed;
        CustomerWorld w(options);
        const int before = unitsOnShelves(w.runtime());
        std::vector<std::pair<Ref<Placement>, int>> touched;
        const Ref<NPC> npc = firstCustomer(w);
        ASSERT_TRUE(w.runUntil([&] { return npc->t > 0; }));  // browsing: nothing taken yet
        for (const Ref<Placement>& slot : npc->ProductHolders) touched.emplace_back(slot, slot->ProductCounter);
        ASSERT_TRUE(w.runUntil([&] { return npc->checkOut; }));
        const size_t picked = npc->product_ID.size();
        counts.insert(picked);
        EXPECT_GE(picked, 1u);
        EXPECT_LE(picked, 5u);
        EXPECT_EQ(npc->ProductParent->transform().childCount(), static_cast<int>(picked));
        EXPECT_EQ(unitsOnShelves(w.runtime()), before - static_cast<int>(picked));
        int fromTouched = 0;
        std::set<const Placement*> seen;
        for (const auto& [slot, had] : touched)
            if (seen.insert(slot.get()).second) fromTouched += had - slot->ProductCounter;
        EXPECT_EQ(fromTouched, static_cast<int>(picked));
        EXPECT_FALSE(npc->anim->getBool(NPC::kPickupMedium));
        EXPECT_EQ(w.queue().guestList.size(), 1u);
    }
    EXPECT_GT(counts.size(), 1u) << "every draw picked the same number";
}

// The slots it touched were emptied before it picked: it leaves as at an empty shelf, and the queue
// never sees it.
TEST(NPC, ACustomerWhosePickingYieldsNothingLeavesWithoutQueueing) {
    CustomerWorld w;
    const Ref<NPC> npc = firstCustomer(w);
    ASSERT_TRUE(w.runUntil([&] { return !npc->toEnter() && !npc->ProductHolders.empty(); }));
    GameObject& elsewhere = w.world.object("Elsewhere");
    for (const Ref<Placement>& slot : w.runtime().findObjectsOfType<Placement>())
        while (slot->ProductCounter > 0) slot->BuyProduct(elsewhere);
    ASSERT_TRUE(w.runUntil([&] { return leaving(w, npc); }, 30));
    EXPECT_FALSE(npc->checkOut);
    EXPECT_TRUE(w.queue().guestList.empty());
    EXPECT_FALSE(npc->anim->getBool(NPC::kPickupMedium));
    // It walks out and is gone, and its place in the count is free again.
    ASSERT_TRUE(w.runUntil([&] { return !npc; }, 40));
    EXPECT_EQ(w.spawner().Npc_Counter, 0);
}

// Each step into a shopping point hands over the slots that hold products then, again on a second step.
TEST(NPC, EachContactWithAShoppingPointListsItsStockedSlots) {
    CustomerWorld w;
    GameObject& spot = w.at("Shelves/Small_Shelf 3/ShoppingPoint/ClientPos");
    const Ref<NPC> npc = w.make(Vec3(-3, 0, -3));
    npc->isSit = true;  // stays where it is put
    w.world.frames(2);
    for (int visit = 1; visit <= 2; ++visit) {
        npc->transform().setPosition(spot.transform().position());
        w.world.frames(3);
        npc->transform().setPosition({-3, 0, -3});
        w.world.frames(3);
    }
    // Shelf 3 holds products in two of its three slots.
    ASSERT_EQ(npc->ProductHolders.size(), 4u);
    for (const Ref<Placement>& slot : npc->ProductHolders) EXPECT_GT(slot->ProductCounter, 0);
    EXPECT_EQ(npc->ProductHolders[0], npc->ProductHolders[2]);
}

TEST(NPC, ASeatedFigureSitsFromTheStartAndGoesNowhere) {
    CustomerWorld w;
    const Ref<GameObject> original = w.spawner().Npc.front();
    GameObject& made = w.runtime().instantiate(*original, Vec3(-3, 0, -3), math::identity());
    const Ref<NPC> npc = made.getComponent<NPC>();
    npc->isSit = true;
    w.world.run(1);
    EXPECT_EQ(npc->anim->currentState(), NPC::kSit);
    EXPECT_FALSE(made.getComponent<NavAgent>()->hasDestination());
}

}  // namespace
}  // namespace cardgame::testing
