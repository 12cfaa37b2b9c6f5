/*
 * Wins a level, waits for the win panel and watches the bonus gauge there: the multiple it holds
 * while the needle swings, the zone it enlarges, and how CalculateReward freezes both until the
 * panel is shown again. Each test builds its own Gauge, whose constructor plays the scene that far
 * and takes the GuageMeter from under the panel.
 */
#include "puzzle/GuageMeter.h"

#include <gtest/gtest.h>

#include "PuzzleScreen.h"

namespace cardgame::testing {
namespace {

// The win panel's bonus offer, with the gauge as the scene builds it.
struct Gauge {
    PuzzleScreen screen;
    Ref<GuageMeter> gauge;

    Gauge() {
        screen.play();
        screen.manager->LevelComplete();
        screen.world.run(4.2);
        gauge = screen.manager->videoPanel->getComponentInChildren<GuageMeter>();
    }
    // Returns the x scale of the first child of the first object with this tag; the loop leaves on
    // its first pass, so -1 means that no object carries the tag.
    float highlight(const char* tag) {
        for (const auto& zone : screen.world->findAllWithTag(tag))
            return zone->transform().child(0)->transform().localScale().x;
        return -1;
    }
    float needle() { return gauge->transform().localEulerAngles().z; }
};

TEST(GuageMeter, TheZoneUnderTheSwingingNeedleIsHighlightedAndRemembered) {
    Gauge g;
    ASSERT_TRUE(g.gauge);
    EXPECT_EQ(GuageMeter::instance(g.screen.world.runtime()), g.gauge);
    // Watch the needle for a whole swing; check the moment it passes from 3X into 4X.
    bool passed = false;
    int previous = g.gauge->multiple;
    // Runs at most 180 frames, one at a time, and compares the multiple after each, so the scales
    // are read on the very frame where 3 turns into 4.
    for (int frame = 0; frame < 60 * 3 && !passed; ++frame) {
        g.screen.world.frames(1);
        if (previous == 3 && g.gauge->multiple == 4) {
            passed = true;
            EXPECT_FLOAT_EQ(g.highlight("3X"), 1.0f);
            EXPECT_FLOAT_EQ(g.highlight("4X"), GuageMeter::kHighlightScale);
            EXPECT_FLOAT_EQ(g.highlight("2X"), 1.0f);
        }
        previous = g.gauge->multiple;
    }
    EXPECT_TRUE(passed);
}

TEST(GuageMeter, CalculateRewardStopsTheNeedleOverItsZoneUntilTheGaugeShowsAgain) {
    Gauge g;
    g.screen.world.run(0.9);  // somewhere over the dial's left half
    const int kept = g.gauge->multiple;
    ASSERT_GE(kept, 2);
    g.gauge->CalculateReward();
    EXPECT_EQ(g.screen.world->log().lines().back(), std::to_string(kept));
    const float stopped = g.needle();
    g.screen.world.run(1);
    EXPECT_FLOAT_EQ(g.needle(), stopped);
    EXPECT_EQ(g.gauge->multiple, kept);
    const std::string tag = std::to_string(kept) + "X";
    EXPECT_FLOAT_EQ(g.highlight(tag.c_str()), GuageMeter::kHighlightScale) << "its zone stays highlighted";

    g.screen.manager->videoPanel->setActive(false);
    g.screen.manager->videoPanel->setActive(true);
    g.screen.world.run(0.3);
    EXPECT_NE(g.needle(), stopped) << "showing the gauge again restarts the needle";
}

}  // namespace
}  // namespace cardgame::testing
