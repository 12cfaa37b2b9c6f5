/*
 * Checks that activating an object with BannerAdz puts the banner back at the top and makes it
 * visible.
 */
#include "ads/BannerAdz.h"

#include <gtest/gtest.h>

#include "AdsWorld.h"

namespace cardgame::testing {
namespace {

TEST(BannerAdz, EachActivationBringsTheBannerBackToItsPlace) {
    AdsWorld run;
    run.settle();
    GameObject& panel = run.world.object("Menu");
    // Deactivated before the component is added, so the first activation happens at the
    // setActive(true) under test, after the banner was moved.
    panel.setActive(false);
    panel.addComponent<BannerAdz>();
    const std::string banner = run.manager->BannerId;
    run.manager->ResetBannerPos(AdPosition::BottomCenter);  // as the puzzle does
    EXPECT_EQ(run.ads.view(banner)->position, AdPosition::BottomCenter);
    panel.setActive(true);
    EXPECT_EQ(run.ads.view(banner)->position, AdPosition::TopCenter);
    EXPECT_TRUE(run.ads.view(banner)->visible);
    run.manager->HideSmallBanner();
    panel.setActive(false);
    panel.setActive(true);
    EXPECT_TRUE(run.ads.view(banner)->visible);
}

}  // namespace
}  // namespace cardgame::testing
