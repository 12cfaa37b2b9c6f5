/*
 * Checks that toasts run on real time, so stopping the game clock neither holds them on screen nor
 * keeps them from being recorded.
 */
#include "platform/device/ToastService.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(ToastService, RecordsEveryToastAndShowsEachForItsDurationInRealTime) {
    World world;
    ToastService& toasts = world->service<ToastService>();
    world->clock().setTimeScale(0);  // a paused game: toasts still come and go
    toasts.show("NO INTERNET CONNECTION!");
    world.run(1.0);
    toasts.show("NO AD LOADED!", 0.5);
    ASSERT_EQ(toasts.visible().size(), 2u);
    // Now 1.6 s in: the second toast, shown at 1.0 s for 0.5 s, ended at 1.5 s.
    world.run(0.6);
    ASSERT_EQ(toasts.visible().size(), 1u);
    EXPECT_EQ(toasts.visible()[0].text, "NO INTERNET CONNECTION!");
    world.run(0.5);
    EXPECT_TRUE(toasts.visible().empty());
    ASSERT_EQ(toasts.shown().size(), 2u);
    EXPECT_EQ(toasts.shown()[1].text, "NO AD LOADED!");
    EXPECT_DOUBLE_EQ(toasts.shown()[1].duration, 0.5);
}

}  // namespace
}  // namespace cardgame::testing
