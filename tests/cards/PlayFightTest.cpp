#include "cards/BattleWorld.h"

namespace cardgame::testing {
namespace {

TEST(PlayFight, TheBattleTakesTheCameraMusicAndControlsAndLeavingGivesThemBack) {
    BattleWorld b;
    b.screenObject->setActive(true);
    b.world.frames(1);
    EXPECT_EQ(Camera::main(b.runtime()).get(), b.battleEye->getComponent<Camera>().get());
    EXPECT_EQ(b.storeEye->tag(), "Untagged");
    EXPECT_FALSE(b.screen->BirdsFx->gameObject().activeSelf());
    EXPECT_FALSE(b.screen->MainFx->enabled());
    EXPECT_TRUE(b.screen->BgFX->gameObject().activeSelf());
    EXPECT_FALSE(b.controls->activeSelf());
    EXPECT_FALSE(b.buttons->activeSelf());
    EXPECT_TRUE(b.screen->LeaveBtn->activeSelf());

    b.leave();
    EXPECT_EQ(Camera::main(b.runtime()).get(), b.storeEye->getComponent<Camera>().get());
    EXPECT_EQ(b.battleEye->tag(), "Untagged");
    EXPECT_TRUE(b.screen->BirdsFx->gameObject().activeSelf());
    EXPECT_TRUE(b.screen->MainFx->enabled());
    EXPECT_FALSE(b.screen->BgFX->gameObject().activeSelf());
    EXPECT_TRUE(b.controls->activeSelf());
    EXPECT_TRUE(b.buttons->activeSelf());
    EXPECT_FALSE(b.screen->LeaveBtn->activeSelf());
}

// The entrance, the player's turn, the player's attack, the computer's answer, the player's turn again.
TEST(PlayFight, TurnsGoPlayerComputerPlayer) {
    BattleWorld b;
    b.screenObject->setActive(true);
    b.world.run(1.45);
    EXPECT_FALSE(b.screen->Fight->activeSelf());
    b.world.run(0.1);
    EXPECT_TRUE(b.screen->Fight->activeSelf());
    EXPECT_FALSE(b.screen->PlayerTurn->activeSelf());
    b.world.run(2.0);
    EXPECT_TRUE(b.screen->PlayerTurn->activeSelf());
    EXPECT_TRUE(b.turn());
    b.world.run(1.0);
    EXPECT_FALSE(b.screen->PlayerTurn->activeSelf());

    b.attack(*b.players[0], *b.computers[1]);
    EXPECT_FALSE(b.turn());
    b.world.run(0.75);  // the pause and the way back
    EXPECT_TRUE(b.screen->AiTurn->activeSelf());
    EXPECT_FALSE(b.turn());
    b.world.run(1.5 + 2.7);  // the computer's move and its attack
    EXPECT_TRUE(b.turn());
    EXPECT_TRUE(b.screen->PlayerTurn->activeSelf());
    EXPECT_FALSE(b.screen->gamestatus->gameObject().activeSelf());
    for (PlayerCard* card : b.all())
        EXPECT_NEAR(glm::distance(card->transform().position(), card->startPos), 0, 1e-4f) << card->gameObject().name();
}

// One card left on the losing side; seeds are tried until the deciding hit lands.
struct Ending {
    const char* name;
    bool playerWins;
};

class PlayFightEnding : public ::testing::TestWithParam<Ending> {};

TEST_P(PlayFightEnding, TheSideWithoutCardsLoses) {
    const bool win = GetParam().playerWins;
    for (uint64_t seed = 1; seed < 40; ++seed) {
        BattleWorld b;
        b.runtime().random().seed(seed);
        b.start();
        std::vector<PlayerCard*>& losers = win ? b.computers : b.players;
        for (size_t i = 1; i < losers.size(); ++i) losers[i]->gameObject().setActive(false);
        if (win) {
            b.attack(*b.players[0], *b.computers[0]);
            b.world.run(0.75);
            if (BattleWorld::in(b.computers[0])) continue;
            // The computer's banner still shows; the result comes with its move.
            EXPECT_TRUE(b.screen->AiTurn->activeSelf());
            EXPECT_FALSE(b.screen->gamestatus->gameObject().activeSelf());
            b.world.run(1.5);
        } else {
            b.turn() = false;
            b.computers[0]->AttackPlayerCard();
            b.world.run(2.05);
            if (BattleWorld::in(b.players[0])) continue;
            EXPECT_FALSE(b.screen->gamestatus->gameObject().activeSelf());
            b.world.run(0.75);
        }
        EXPECT_TRUE(b.screen->gamestatus->gameObject().activeSelf());
        EXPECT_EQ(b.screen->gamestatus->sprite, win ? "win" : "lose");
        EXPECT_EQ(b.screen->winParticles->activeSelf(), win);
        EXPECT_FALSE(b.turn());
        // Leaving and coming back: every card in play, the player first.
        b.leave();
        b.start();
        EXPECT_EQ(b.inPlay(b.players), BattleWorld::kPerSide);
        EXPECT_EQ(b.inPlay(b.computers), BattleWorld::kPerSide);
        EXPECT_TRUE(b.turn());
        EXPECT_TRUE(b.screen->PlayerTurn->activeSelf());
        EXPECT_FALSE(b.screen->gamestatus->gameObject().activeSelf());
        EXPECT_FALSE(b.screen->winParticles->activeSelf());
        return;
    }
    FAIL() << "no seed gave the deciding hit";
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayFightEnding,
                         ::testing::Values(Ending{"PlayerWins", true}, Ending{"ComputerWins", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Leaving at any moment of the battle: nothing of it happens afterwards, in the store or in the
// next battle, and every card is back at its place and in play.
class PlayFightLeaving : public ::testing::TestWithParam<double> {};

TEST_P(PlayFightLeaving, CancelsEveryPendingStep) {
    for (uint64_t seed = 1; seed <= 3; ++seed) {
        BattleWorld b;
        b.runtime().random().seed(seed);
        const double at = GetParam();
        b.screenObject->setActive(true);
        if (at >= 4) {
            b.world.run(3.55);
            b.attack(*b.players[0], *b.computers[0]);
            b.world.run(at - 3.55);
        } else {
            b.world.run(at);
        }
        b.leave();
        b.world.run(8);
        EXPECT_FALSE(b.screen->Fight->activeSelf());
        EXPECT_FALSE(b.screen->PlayerTurn->activeSelf());
        EXPECT_FALSE(b.screen->AiTurn->activeSelf());
        EXPECT_FALSE(b.screen->gamestatus->gameObject().activeSelf());
        EXPECT_EQ(b.runtime().service<TweenEngine>().activeCount(), 0);
        EXPECT_EQ(Camera::main(b.runtime()).get(), b.storeEye->getComponent<Camera>().get());
        EXPECT_TRUE(b.turn());
        for (PlayerCard* card : b.all()) {
            EXPECT_TRUE(card->gameObject().activeSelf()) << card->gameObject().name();
            EXPECT_FALSE(card->FireParticles->activeSelf());
            EXPECT_FALSE(card->LightParticles->activeSelf());
            EXPECT_FALSE(card->isHitEnemy);
            if (card->startPos != Vec3(0)) {
                EXPECT_NEAR(glm::distance(card->transform().position(), card->startPos), 0, 1e-5f);
            }
        }
        // The next battle starts whole, with the player's turn, and nothing of the last one reaches it.
        b.start();
        EXPECT_EQ(b.inPlay(b.players), BattleWorld::kPerSide);
        EXPECT_EQ(b.inPlay(b.computers), BattleWorld::kPerSide);
        b.world.run(6);
        EXPECT_EQ(b.inPlay(b.players), BattleWorld::kPerSide);
        EXPECT_EQ(b.inPlay(b.computers), BattleWorld::kPerSide);
        EXPECT_TRUE(b.turn());
    }
}

// During the entrance; in the player's attack (pause, way back); with the computer's banner; during
// the computer's attack on its way, at its hit, and on its way back.
INSTANTIATE_TEST_SUITE_P(Moments, PlayFightLeaving, ::testing::Values(0.5, 2.5, 4.0, 4.3, 5.0, 6.0, 7.5, 7.8, 8.3));

}  // namespace
}  // namespace cardgame::testing
