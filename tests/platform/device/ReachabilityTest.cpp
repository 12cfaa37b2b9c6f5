/*
 * Checks that network status follows the machine's interfaces until an option or a setter
 * overrides it.
 */
#include "platform/device/Reachability.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(Reachability, FollowsTheMachineUnlessForcedByOptionsOrSetter) {
    World machine;
    Reachability& followed = machine->service<Reachability>();
    // Comparing with a fresh probe lets the test pass with or without a network.
    EXPECT_EQ(followed.status(), Reachability::probeInterfaces());

    RuntimeOptions offline;
    offline.reachable = false;
    World world(offline);
    Reachability& r = world->service<Reachability>();
    EXPECT_EQ(r.status(), NetworkStatus::NotReachable);
    EXPECT_FALSE(r.reachable());
    r.setForced(true);
    EXPECT_EQ(r.status(), NetworkStatus::ViaLocalAreaNetwork);
    EXPECT_TRUE(r.reachable());
    // Clearing the override also drops the offline setting from the options, so the probe decides
    // again.
    r.setForced(std::nullopt);
    EXPECT_EQ(r.status(), Reachability::probeInterfaces());
}

}  // namespace
}  // namespace cardgame::testing
