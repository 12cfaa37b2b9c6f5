/*
 * Checks that UTC time in a headless World advances by exactly the virtual time that was run.
 */
#include "platform/services/UtcClock.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame {
namespace {

TEST(UtcClock, HeadlessTimeFollowsTheVirtualClockToTheMicrosecond) {
    testing::World world;
    world.run(2);
    const UtcClock::TimePoint start = world->service<UtcClock>().now();
    world.run(30);  // 1800 frames of 1/60 s
    // Cutting each frame to 16666 microseconds would lose 1200 of them over the run, and this
    // exact comparison would fail.
    EXPECT_EQ(world->service<UtcClock>().now() - start, std::chrono::seconds(30));
}

}  // namespace
}  // namespace cardgame
