#include <gtest/gtest.h>

#include "store/CustomerWorld.h"

namespace cardgame::testing {
namespace {

TEST(NPCSpawner, AClosedStoreGetsNoCustomersAndNoOpponentWhileWalkersPass) {
    CustomerWorld w;
    w.world.run(3);
    const std::vector<Ref<NPC>> walkers = w.characters(Crowd::kWalkerName);
    EXPECT_EQ(walkers.size(), 2u);
    EXPECT_EQ(w.crowd().Crowd_Counter, 2);
    // Both reach the end of the street and are gone; others follow them.
    ASSERT_TRUE(w.runUntil([&] { return !walkers[0] && !walkers[1]; }, 30));
    w.world.run(2);
    EXPECT_FALSE(w.characters(Crowd::kWalkerName).empty());
    EXPECT_EQ(w.spawner().Npc_Counter, 0);
    EXPECT_TRUE(w.characters(NPCSpawner::kCustomerName).empty());
    EXPECT_TRUE(w.characters(NPCSpawner::kOpponentName).empty());
}

TEST(NPCSpawner, OpenMakesOneCustomerAnAttemptUpToTheLimitAndTheOpponentThreeSecondsAfter) {
    CustomerWorld w;
    w.world.run(5);  // closed: the pending attempt waits for the store to open
    w.open();
    w.world.frames(1);
    EXPECT_EQ(w.characters(NPCSpawner::kCustomerName).size(), 1u);
    w.world.run(1.9);
    EXPECT_EQ(w.characters(NPCSpawner::kCustomerName).size(), 1u);
    EXPECT_TRUE(w.characters(NPCSpawner::kOpponentName).empty());
    w.world.run(0.2);
    EXPECT_EQ(w.characters(NPCSpawner::kCustomerName).size(), 2u);
    w.world.run(0.8);
    EXPECT_TRUE(w.characters(NPCSpawner::kOpponentName).empty());
    w.world.run(0.2);
    // The limit holds, and the opponent is not counted in it.
    ASSERT_EQ(w.characters(NPCSpawner::kOpponentName).size(), 1u);
    EXPECT_TRUE(w.characters(NPCSpawner::kOpponentName).front()->isPlayAI);
    w.world.run(4);
    EXPECT_EQ(w.characters(NPCSpawner::kCustomerName).size(), 2u);
    EXPECT_EQ(w.spawner().Npc_Counter, 2);
}

TEST(NPCSpawner, EveryVisitToTheStoreSeatsItsOpponent) {
    CustomerWorld w;
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 0) {
            w.runtime().loadSceneNow(2);
            w.world.frames(2);
        }
        w.open();
        ASSERT_TRUE(w.runUntil([&] { return w.runtime().findWithTag(NPC::kAIPlayerTag) != nullptr; }));
        const Ref<GameObject> seated = w.runtime().findWithTag(NPC::kAIPlayerTag);
        EXPECT_LT(flat(seated->transform().position(), w.point(NPC::kAIPlay)), 1e-4f);
        EXPECT_EQ(seated->getComponent<NPC>()->anim->currentState(), NPC::kSit);
    }
}

}  // namespace
}  // namespace cardgame::testing
