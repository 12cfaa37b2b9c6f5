#include "platform/services/AdMediation.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/device/Reachability.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/World.h"

namespace cardgame {
namespace {

using testing::World;

const std::string kUnit = "00000000000000a1";
const std::string kBanner = "00000000000000b1";

// Starts with the network reported as reachable, so that loads can succeed; the load test switches
// this per case.
RuntimeOptions online() {
    RuntimeOptions o;
    o.reachable = true;
    return o;
}

// Everything the SDK tells the game, as "event unit" lines with the real time it arrived.
class AdMediationTest : public ::testing::Test {
  protected:
    // Subscribes before a test can load anything, so no event is missed. The handlers add to the
    // list in the order the events arrive.
    AdMediationTest() : world(online()), ads(world->service<AdMediation>()) {
        ads.setSdkKey(std::string(86, 'k'));
        for (AdFormat f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen}) {
            // Copied into each handler, because the handlers live on after this loop variable is
            // gone.
            const std::string name(adFormatName(f));
            AdEvents& ev = ads.events(f);
            ev.loaded.add([this, name](const std::string& u, const AdInfo&) { note(name + " loaded " + u); });
            ev.loadFailed.add([this, name](const std::string& u, const AdErrorInfo& e) {
                note(name + " failed " + u + " " + std::to_string(e.code));
            });
            ev.displayed.add(
                [this, name](const std::string& u, const AdInfo&) { note(name + " displayed " + u); });
            ev.displayFailed.add([this, name](const std::string& u, const AdErrorInfo& e, const AdInfo&) {
                note(name + " displayFailed " + u + " " + std::to_string(e.code));
            });
            ev.hidden.add([this, name](const std::string& u, const AdInfo&) { note(name + " hidden " + u); });
            ev.revenuePaid.add([this, name](const std::string& u, const AdInfo& info) {
                note(name + " paid " + u);
                // Kept whole because the text line carries just the format and the unit, while a
                // test also checks the revenue.
                lastInfo = info;
            });
            ev.rewardReceived.add([this, name](const std::string& u, const AdReward&, const AdInfo&) {
                note(name + " reward " + u);
            });
        }
    }

    void note(const std::string& line) { events.push_back(line); }
    // Runs slightly past the configured delay so that rounding to whole frames cannot leave it a
    // frame short. A failed ASSERT leaves only this helper; the calling test carries on.
    void initialise() {
        ads.initializeSdk();
        world.run(ads.behaviour().initialiseSeconds + 0.05);
        ASSERT_TRUE(ads.isInitialized());
    }
    // Needs initialise() first, since a load before it fails. The list is cleared at the end, so a
    // test sees only what follows from showing the advert.
    void loadReady(AdFormat format) {
        ads.loadAd(format, kUnit);
        world.run(ads.behaviour().loadSeconds + 0.05);
        ASSERT_TRUE(ads.isAdReady(format, kUnit));
        events.clear();
    }
    bool audioMuted() { return world->service<AudioService>().muted(); }

    // Must stay above the reference below, which is taken from this world in the constructor.
    World world;
    AdMediation& ads;
    std::vector<std::string> events;
    AdInfo lastInfo;
};

TEST_F(AdMediationTest, LoadsSucceedOnlyOnlineWithFillAndNoForcedFailure) {
    ads.loadAd(AdFormat::Interstitial, kUnit);
    world.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Interstitial failed " + kUnit + " -5601"}))
        << "nothing loads before initialisation";
    initialise();

    struct Case {
        const char* what;
        bool reachable, fill;
        int forced;
        // Number of coming loads to fail; 0 leaves the outcome to the network and the fill.
        int error;  // 0: it loads
    };
    const Case cases[] = {
        {"online with fill", true, true, 0, 0},
        {"no fill", true, false, 0, ad_error::kNoFill},
        {"offline", false, true, 0, ad_error::kNoNetwork},
        {"forced failure", true, true, 1, ad_error::kForcedFailure},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        // Each row sets all three switches, so nothing carries over from the row before. The
        // offline row, for example, turns fill back on after the row without fill, which leaves
        // the network as its one cause of failure.
        world->service<Reachability>().setForced(c.reachable);
        ads.setFill(c.fill);
        ads.failNextLoads(c.forced);
        ads.loadAd(AdFormat::Rewarded, kUnit);
        ads.loadAd(AdFormat::Rewarded, kUnit);  // a second request while loading is ignored
        // Brackets the latency: no answer by 1.45 s, and exactly one by 1.55 s. A default load
        // time outside that window breaks this check.
        world.run(1.45);
        EXPECT_TRUE(events.empty()) << "a load takes its latency";
        world.run(0.1);
        const std::string expected = c.error == 0
                                         ? "Rewarded loaded " + kUnit
                                         : "Rewarded failed " + kUnit + " " + std::to_string(c.error);
        EXPECT_EQ(events, std::vector<std::string>{expected}) << "exactly one answer per request";
        // A successful load leaves an advert waiting. Showing it and letting it run out gives the
        // next row a unit with nothing loaded.
        if (ads.isAdReady(AdFormat::Rewarded, kUnit)) {
            ads.showAd(AdFormat::Rewarded, kUnit);
            world.run(20);
        }
    }
}

TEST_F(AdMediationTest, ARewardedVideoPaysEarnsItsRewardAtTheEndAndClosesByItselfHeadless) {
    initialise();
    loadReady(AdFormat::Rewarded);
    ads.showAd(AdFormat::Rewarded, kUnit);
    // Sound goes off within the call itself, whereas the events are read only after a frame.
    EXPECT_TRUE(audioMuted());
    ASSERT_TRUE(ads.showing());
    world.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Rewarded displayed " + kUnit, "Rewarded paid " + kUnit}));
    EXPECT_EQ(lastInfo.format, "Rewarded");
    EXPECT_EQ(lastInfo.adUnitIdentifier, kUnit);
    EXPECT_DOUBLE_EQ(lastInfo.revenue, ads.behaviour().rewardedRevenue);
    // Showing uses the loaded advert up, so another show needs another load.
    EXPECT_FALSE(ads.isAdReady(AdFormat::Rewarded, kUnit));
    EXPECT_TRUE(world->findByName("Adverts/FullScreenAd")) << "the advert covers the screen";

    // Stops just short of the countdown, which began one frame earlier; the 0.2 s that follow
    // carry it over the end. For a 10 s video that means about 9.9 s and then 10.1 s.
    world.run(ads.behaviour().rewardedSeconds - 0.1);
    EXPECT_EQ(events.size(), 2u) << "no reward before the countdown ends";
    world.run(0.2);
    EXPECT_EQ(events.back(), "Rewarded hidden " + kUnit);
    EXPECT_EQ(events[2], "Rewarded reward " + kUnit) << "the reward comes before the close";
    EXPECT_FALSE(ads.showing());
    EXPECT_FALSE(audioMuted());
    // The sound is back and showing() is false already, but the screen object is given one more
    // frame to go away.
    world.frames(1);
    EXPECT_FALSE(world->findByName("Adverts/FullScreenAd"));
    EXPECT_EQ(ads.paidImpressions(), 1);
}

TEST_F(AdMediationTest, SkippingARewardedVideoEarnsNothingAndTheCloseControlWaitsForTheCountdown) {
    initialise();
    loadReady(AdFormat::Rewarded);
    ads.showAd(AdFormat::Rewarded, kUnit);
    // Has to be shorter than the countdown, or the advert would close by itself before the skip is
    // tried.
    world.run(3);
    EXPECT_FALSE(ads.closeAdvert()) << "no close control during the countdown";
    Ref<GameObject> skip = world->findByName("Adverts/FullScreenAd/Skip");
    ASSERT_TRUE(skip);
    ASSERT_TRUE(skip->getComponent<Button>()->click());
    // Long enough for a reward still tied to the countdown to turn up, which the exact list below
    // would catch.
    world.run(20);
    EXPECT_EQ(events, (std::vector<std::string>{"Rewarded displayed " + kUnit, "Rewarded paid " + kUnit,
                                                "Rewarded hidden " + kUnit}));
}

TEST_F(AdMediationTest, TheAdvertsTitleStaysOnTheScreenInBothOrientations) {
    ads.behaviour().networkName = "A Demand Partner With A Long Name";
    initialise();
    loadReady(AdFormat::Rewarded);
    ads.showAd(AdFormat::Rewarded, kUnit);
    world.frames(1);
    Ref<GameObject> title = world->findByName("Adverts/FullScreenAd/Title");
    ASSERT_TRUE(title);
    for (const Vec2 size : {Vec2(720, 1280), Vec2(405, 720), Vec2(1280, 720), Vec2(1920, 1080)}) {
        world->service<Screen>().setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        const UiRect rect = title->getComponent<RectTransform>()->screenRect();
        EXPECT_GE(rect.min.x, 0) << size.x << "x" << size.y;
        EXPECT_LE(rect.max.x, size.x) << size.x << "x" << size.y;
        EXPECT_GT(rect.width(), size.x * 0.8f) << "and uses the width there is";
    }
    EXPECT_TRUE(title->getComponent<Text>()->wrap) << "a title longer than the screen is wide breaks";
}

TEST(AdMediationWindow, InTheWindowTheAdvertWaitsForItsCloseControl) {
    RuntimeOptions options = online();
    options.headless = false;
    World world(options);
    AdMediation& ads = world->service<AdMediation>();
    ads.setSdkKey(std::string(86, 'k'));
    int hidden = 0;
    ads.events(AdFormat::Interstitial).hidden.add([&](const std::string&, const AdInfo&) { ++hidden; });
    ads.initializeSdk();
    world.run(0.6);
    ads.loadAd(AdFormat::Interstitial, kUnit);
    world.run(1.6);
    ads.showAd(AdFormat::Interstitial, kUnit);
    world.run(1);
    Ref<GameObject> close = world->findByName("Adverts/FullScreenAd/Close");
    EXPECT_FALSE(close) << "no close control during the countdown";
    EXPECT_EQ(world->findByName("Adverts/FullScreenAd/Countdown")->getComponent<Text>()->text,
              "Close in 4 s");
    world.run(ads.behaviour().interstitialSeconds + 10);
    ASSERT_TRUE(ads.showing()) << "it stays until the player closes it";
    close = world->findByName("Adverts/FullScreenAd/Close");
    ASSERT_TRUE(close);
    ASSERT_TRUE(close->getComponent<Button>()->click());
    EXPECT_FALSE(ads.showing());
    world.frames(1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(world->findByName("Adverts/FullScreenAd"));
}

TEST_F(AdMediationTest, ShowingWhatIsNotReadyOrOverAnotherAdvertFailsToDisplay) {
    initialise();
    // Nothing is loaded for this unit, which ends as -24; the clash with a running advert further
    // down ends as -23.
    ads.showAd(AdFormat::Interstitial, kUnit);
    world.frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"Interstitial displayFailed " + kUnit + " -24"}));
    loadReady(AdFormat::Interstitial);
    // Readiness must be kept by format and id together: loading or showing one of these two must
    // not change the other.
    ads.loadAd(AdFormat::AppOpen, kUnit);  // the same id as an app-open unit is a unit of its own
    world.run(2);
    ASSERT_TRUE(ads.isAdReady(AdFormat::AppOpen, kUnit));
    ASSERT_TRUE(ads.isAdReady(AdFormat::Interstitial, kUnit));
    events.clear();
    ads.showAd(AdFormat::Interstitial, kUnit);
    ads.showAd(AdFormat::AppOpen, kUnit);
    world.frames(1);
    // Searched for rather than compared as a whole list, since the interstitial's own events
    // arrive in the same frame.
    EXPECT_NE(std::find(events.begin(), events.end(), "AppOpen displayFailed " + kUnit + " -23"),
              events.end());
    EXPECT_TRUE(ads.isAdReady(AdFormat::AppOpen, kUnit)) << "the refused one stays ready";
}

TEST_F(AdMediationTest, ShowingNeverPausesTheApplication) {
    auto calls = std::make_shared<std::vector<std::string>>();
    world.object().addComponent<testing::Recorder>("game", calls);
    initialise();
    loadReady(AdFormat::Interstitial);
    ads.showAd(AdFormat::Interstitial, kUnit);
    world.run(10);
    // The recorder logs callbacks by name, so a pause callback would show up here even if the
    // application had resumed by the end.
    for (const auto& call : *calls) EXPECT_EQ(call.find("pause"), std::string::npos) << call;
    EXPECT_FALSE(world->paused());
}

TEST_F(AdMediationTest, BannersAreHarmlessBeforeCreationAndPayOncePerCreativeShown) {
    // None of these may create the banner as a side effect, which the null view confirms.
    ads.showBanner(kBanner);
    ads.hideBanner(kBanner);
    ads.updateBannerPosition(kBanner, AdPosition::BottomCenter);
    EXPECT_EQ(ads.view(kBanner), nullptr);

    ads.createBanner(kBanner, AdPosition::TopCenter);
    ads.setBannerWidth(kBanner, 300);
    ads.showBanner(kBanner);
    initialise();
    // The load cannot start until initialisation is done, so it needs its full latency from here.
    world.run(ads.behaviour().loadSeconds + 0.05);
    ASSERT_TRUE(ads.view(kBanner));
    EXPECT_TRUE(ads.view(kBanner)->loaded) << "a banner made before initialisation loads once it is done";
    EXPECT_EQ(events, (std::vector<std::string>{"Banner loaded " + kBanner, "Banner paid " + kBanner}));
    Ref<GameObject> strip = world->findByName("Adverts/Banner " + kBanner);
    ASSERT_TRUE(strip);

    // Hiding and showing again keeps the same creative, and payment goes by creative, not by show.
    ads.hideBanner(kBanner);
    ads.showBanner(kBanner);
    world.frames(1);
    EXPECT_EQ(ads.paidImpressions(), 1) << "showing the same creative again pays nothing";

    ads.updateBannerPosition(kBanner, AdPosition::BottomCenter);
    EXPECT_EQ(ads.view(kBanner)->position, AdPosition::BottomCenter);

    // One refresh interval plus one load: time for one new creative, so the count goes from 1 to
    // 2.
    world.run(ads.behaviour().bannerRefreshSeconds + ads.behaviour().loadSeconds);
    EXPECT_EQ(ads.paidImpressions(), 2) << "a shown banner refreshes, and the new creative pays";

    ads.hideBanner(kBanner);
    world.frames(1);
    EXPECT_FALSE(world->findByName("Adverts/Banner " + kBanner)) << "a hidden banner is not on the screen";
    // Three intervals would bring further creatives, and payments, if the refresh went on while
    // hidden.
    world.run(3 * ads.behaviour().bannerRefreshSeconds);
    EXPECT_EQ(ads.paidImpressions(), 2) << "a hidden banner does not refresh";
}

TEST_F(AdMediationTest, InitialisingNeedsAKeyAndHappensOnce) {
    ads.setSdkKey("");
    // Without a key this must not count as the one initialisation, or the later attempt with a key
    // would be ignored.
    ads.initializeSdk();
    world.run(2);
    EXPECT_FALSE(ads.isInitialized());
    EXPECT_TRUE(world->log().contains("no SDK key"));
    int initialised = 0;
    ads.initialized.add([&](const SdkConfiguration& c) {
        ++initialised;
        EXPECT_TRUE(c.consentGiven);
    });
    // Set before initialising, because the configuration handed to the listener reports the
    // consent.
    ads.setHasUserConsent(true);
    ads.setSdkKey(std::string(86, 'k'));
    ads.initializeSdk();
    // Comes while the first call is still under way and must not lead to a second event.
    ads.initializeSdk();
    world.run(2);
    EXPECT_EQ(initialised, 1);
}

}  // namespace
}  // namespace cardgame
