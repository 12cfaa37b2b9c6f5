/*
 * Checks that activating the panel shows an interstitial that has loaded, and neither shows nor
 * requests one otherwise.
 */
#include "ads/Show_InterstitialAd.h"

#include <gtest/gtest.h>

#include "AdsWorld.h"

namespace cardgame::testing {
namespace {

TEST(Show_InterstitialAd, ActivationShowsAnInterstitialOnlyWhenOneIsReady) {
    AdsWorld run;
    run.world.run(1);  // initialised, the interstitial still loading
    GameObject& winPanel = run.world.object("WinPanel");
    winPanel.setActive(false);
    winPanel.addComponent<Show_InterstitialAd>();
    run.world->log().clear();
    winPanel.setActive(true);
    EXPECT_FALSE(run.ads.showing());
    EXPECT_FALSE(run.world->log().contains("loading an interstitial")) << "it requests nothing";

    run.settle();
    // The panel is still active from the first attempt, so it must go inactive before
    // setActive(true) counts as an activation.
    winPanel.setActive(false);
    winPanel.setActive(true);
    ASSERT_TRUE(run.ads.showing());
    EXPECT_EQ(run.ads.showing()->format, AdFormat::Interstitial);
}

}  // namespace
}  // namespace cardgame::testing
