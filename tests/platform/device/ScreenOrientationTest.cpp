/*
 * Checks the initial orientation and that listeners are called with the new value only when it
 * changes.
 */
#include "platform/device/ScreenOrientation.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(ScreenOrientation, StartsLandscapeAndTellsListenersOnlyOfChanges) {
    World world;
    ScreenOrientation& screen = world->service<ScreenOrientation>();
    std::vector<Orientation> heard;
    screen.changed().add([&](Orientation o) { heard.push_back(o); });
    EXPECT_TRUE(screen.landscape());
    // This matches the starting value, so nothing is heard.
    screen.set(Orientation::LandscapeLeft);  // the menu sets landscape again on every load
    screen.set(Orientation::Portrait);
    screen.set(Orientation::Portrait);
    EXPECT_EQ(screen.current(), Orientation::Portrait);
    screen.set(Orientation::LandscapeLeft);
    // Four calls to set yield two notifications, because the first call and the second Portrait
    // change nothing.
    EXPECT_EQ(heard, (std::vector<Orientation>{Orientation::Portrait, Orientation::LandscapeLeft}));
}

}  // namespace
}  // namespace cardgame::testing
