/*
 * Checks the coin burst by sampling coin places and scales at set times on the virtual clock. Coin
 * i runs the same course as coin 0, shifted by i tenths of a second: it grows for 0.3 s, leaves
 * its place at 0.5 s and is gone at 1.8 s, which for coin 9 gives 1.2, 1.4 and 2.7 s.
 */
#include "puzzle/coinReward.h"

#include <gtest/gtest.h>

#include "platform/ui/RectTransform.h"
#include "scenes/UiKit.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// Ten coins in a row on a canvas, resting at scale 0, flying to (0, -300).
struct Coins {
    World world;
    Ref<coinReward> burst;
    std::vector<Ref<GameObject>> coins;

    Coins() {
        UiKit ui(world.runtime());
        // The component is added before its coins and target are set, so the batch stays open
        // until the constructor ends.
        Runtime::Batch batch(world.runtime());
        GameObject& canvas = ui.canvas("Canvas", {1080, 1920});
        GameObject& holder = ui.fill("CoinBurst", canvas);
        GameObject& pile = ui.fill("Pile", holder);
        coinReward& c = holder.addComponent<coinReward>();
        c.pileOfCoins = pile;
        for (int i = 0; i < 10; ++i) {
            const Vec2 place(-270 + 60 * i, 0);
            GameObject& coin = ui.node("Coin", pile, UiKit::kCentre, place, {50, 50});
            coin.transform().setLocalScale(Vec3(0));
            // Entry i of initialPos and initialRotation belongs to the pile's child i, so both are
            // filled in the order the coins are made.
            c.initialPos.push_back(place);
            c.initialRotation.push_back(math::fromEuler({0, 0, 10.0f * static_cast<float>(i)}));
            coin.transform().setRotation(c.initialRotation.back());
            coins.push_back(coin);
        }
        GameObject& target = world.object("Target", &holder);
        target.transform().setLocalPosition({0, -300, 0});
        c.Target = target;
        burst = Ref<coinReward>(c);
    }
    Vec2 place(int i) const {
        return coins[static_cast<size_t>(i)]->getComponent<RectTransform>()->anchoredPosition;
    }
    float scale(int i) const { return coins[static_cast<size_t>(i)]->transform().localScale().x; }
};

TEST(coinReward, CoinsPopUpFlyAndVanishOneTenthOfASecondApart) {
    Coins c;
    EXPECT_EQ(coinReward::instance(c.world.runtime()), c.burst);
    c.world.run(0.31);
    EXPECT_NEAR(c.scale(0), 1, 0.02) << "the first coin is up after 0.3 s";
    EXPECT_NEAR(c.scale(9), 0, 1e-6) << "the last one starts at 0.9 s";
    // Each run is the step from the last sample, so this one ends at 1.38 s on the clock.
    c.world.run(1.38 - 0.31);
    EXPECT_EQ(c.place(9), Vec2(270, 0)) << "the last coin still rests at 1.38 s";
    c.world.run(0.1);
    EXPECT_NE(c.place(9), Vec2(270, 0)) << "and flies from 1.4 s";
    c.world.run(2.6 - 1.48);
    EXPECT_GT(std::abs(c.scale(9)), 0.05f) << "still there at 2.6 s";
    c.world.run(0.12);
    EXPECT_NEAR(c.scale(9), 0, 1e-6) << "gone at 2.7 s";
    EXPECT_LT(glm::distance(c.place(9), Vec2(0, -300)), 1e-3f);
    EXPECT_LT(glm::angle(c.coins[9]->transform().rotation()), 2.0f) << "turned part of the way to upright";
}

TEST(coinReward, ShowingTheBurstAgainStartsItOverFromTheRestingPile) {
    Coins c;
    c.world.run(1.2);  // the first coins are on their way
    ASSERT_NE(c.place(0), Vec2(-270, 0));
    // No frame runs between hiding and showing, so the coin must be back in place as soon as the
    // object is active.
    c.burst->gameObject().setActive(false);
    c.burst->gameObject().setActive(true);
    EXPECT_EQ(c.place(0), Vec2(-270, 0));
    // Short of the 0.5 s at which coin 0 leaves again, so movement here would come from the flight
    // that was cut off.
    c.world.run(0.4);
    EXPECT_EQ(c.place(0), Vec2(-270, 0)) << "the old flight is gone";
    c.world.run(2.5);
    EXPECT_LT(glm::distance(c.place(9), Vec2(0, -300)), 1e-3f);
}

}  // namespace
}  // namespace cardgame::testing
