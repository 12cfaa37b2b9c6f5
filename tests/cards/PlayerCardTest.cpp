#include "cards/BattleWorld.h"
#include "platform/input/Input.h"

namespace cardgame::testing {
namespace {

Vec2 onScreen(BattleWorld& b, const PlayerCard& card) {
    return Vec2(Camera::main(b.runtime())->worldToScreenPoint(card.transform().position()));
}

// Over many seeded attacks the player's hits knock out about 3 in 5, the computer's about 1 in 2,
// and the fire and light effects each show about half of the time.
TEST(PlayerCard, KnockOutRates) {
    constexpr int kAttacks = 1200;
    BattleWorld b;
    b.runtime().random().seed(2024);
    b.start();
    PlayerCard& mine = *b.players[1];
    PlayerCard& theirs = *b.computers[1];
    const auto again = [&] {
        b.leave();
        b.screenObject->setActive(true);
        b.screen->Fight->setActive(true);
        b.screen->cancelInvoke();
    };
    again();
    int playerHits = 0, computerHits = 0, fires = 0;
    for (int i = 0; i < kAttacks; ++i) {
        b.attack(mine, theirs);
        fires += mine.FireParticles->activeSelf();
        b.world.run(0.75);
        playerHits += !BattleWorld::in(&theirs);
        again();
        theirs.AttackPlayerCard();
        b.world.run(2.05);
        computerHits += !BattleWorld::in(theirs.pCard->getComponent<PlayerCard>().get());
        again();
    }
    EXPECT_NEAR(playerHits / double(kAttacks), 0.6, 0.04);
    EXPECT_NEAR(computerHits / double(kAttacks), 0.5, 0.04);
    EXPECT_NEAR(fires / double(kAttacks), 0.5, 0.04);
}

// A drag through the screen: the card stays under the pointer, slides over the table a little raised,
// and let go on empty table it goes back in 0.2 seconds with the turn still the player's.
TEST(PlayerCard, ADraggedCardFollowsThePointerAndComesBackFromEmptySpace) {
    BattleWorld b;
    b.start();
    PlayerCard& card = *b.players[0];
    Input& input = b.runtime().service<Input>();
    const Vec2 from = onScreen(b, card);
    const Vec2 to = from + Vec2(180, -40);
    input.press(from);
    input.moveTo(to, 0.2);
    b.world.run(0.3);
    // Under the pointer at the depth the card started at.
    const Vec3 under = Camera::main(b.runtime())->screenToWorldPoint({to.x, to.y, card.CameraZDistance});
    EXPECT_NEAR(glm::distance(Vec2(card.transform().position().x, card.transform().position().z),
                              Vec2(under.x, under.z)), 0, 1e-4f);
    EXPECT_NEAR(card.transform().position().y, card.startPos.y + PlayerCard::kLift, 1e-4f);
    input.release();
    b.world.run(0.25);
    EXPECT_NEAR(glm::distance(card.transform().position(), card.startPos), 0, 1e-4f);
    EXPECT_TRUE(b.turn());
    EXPECT_FALSE(b.screen->AiTurn->activeSelf());
}

// Dropped on a computer card, the overlap of the two makes it an attack.
TEST(PlayerCard, ADropOnAComputerCardAttacks) {
    BattleWorld b;
    b.start();
    Input& input = b.runtime().service<Input>();
    input.press(onScreen(b, *b.players[2]));
    input.moveTo(onScreen(b, *b.computers[0]), 0.25);
    input.release();
    b.world.run(0.4);
    EXPECT_FALSE(b.turn());
    EXPECT_EQ(b.players[2]->EnemyCard.get(), &b.computers[0]->gameObject());
    b.world.run(0.7);
    EXPECT_TRUE(b.screen->AiTurn->activeSelf());
}

// While it is not the player's turn a card does not move, and a release is no attack.
TEST(PlayerCard, CardsStayPutOutsideThePlayersTurn) {
    BattleWorld b;
    b.start();
    b.turn() = false;
    PlayerCard& card = *b.players[1];
    Input& input = b.runtime().service<Input>();
    input.press(onScreen(b, card));
    input.moveTo(onScreen(b, *b.computers[1]), 0.25);
    b.world.run(0.35);
    EXPECT_NEAR(glm::distance(card.transform().position(), card.startPos), 0, 1e-4f);
    input.release();
    b.world.run(2.5);
    EXPECT_FALSE(b.screen->AiTurn->activeSelf());
    EXPECT_EQ(b.inPlay(b.computers), BattleWorld::kPerSide);
}

// A release on a computer card on its way to an attack leaves it on its way: it reaches the player's card.
TEST(PlayerCard, AReleaseOnAComputerCardDoesNotTurnItsAttackBack) {
    BattleWorld b;
    b.start();
    b.turn() = false;
    PlayerCard& attacker = *b.computers[0];
    attacker.AttackPlayerCard();
    b.world.run(1.0);
    attacker.onPointerUp();
    b.world.run(0.15);
    const Vec3 target = attacker.pCard->transform().position();
    const float path = glm::distance(attacker.startPos, target);
    EXPECT_GT(glm::distance(attacker.transform().position(), attacker.startPos), path / 2);
    b.world.run(0.84);
    EXPECT_NEAR(attacker.transform().position().x, target.x, 0.01f);
    EXPECT_NEAR(attacker.transform().position().z, target.z, 0.01f);
}

}  // namespace
}  // namespace cardgame::testing
