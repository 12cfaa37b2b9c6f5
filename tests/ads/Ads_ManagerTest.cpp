#include "ads/Ads_Manager.h"

#include <gtest/gtest.h>

#include "core/Prefs.h"
#include "platform/device/Reachability.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/ServiceSettings.h"
#include "support/World.h"

namespace cardgame {
namespace {

using testing::World;

RuntimeOptions reachable(bool online) {
    RuntimeOptions o;
    o.reachable = online;
    return o;
}

// A run with the manager set up as the launch scene sets it up, on the stand-in's default timing:
// initialised at 0.5 s, everything loaded at 2 s, the first app-open advert shown from 2 s to 7 s and
// loaded again at 8.5 s.
class AdsManagerTest : public ::testing::Test {
  protected:
    // The connection is part of the options the world is built from, so an offline run is offline
    // from its very beginning, not switched over after start-up.
    explicit AdsManagerTest(bool online = true)
        : world(reachable(online)), ads(world->service<AdMediation>()) {
        const ServiceSettings& s = world->service<ServiceSettings>();
        GameObject& object = world.object("Ads_Manager");
        manager = Ref<Ads_Manager>(object.addComponent<Ads_Manager>());
        manager->BannerId = s.adUnits.banner;
        manager->Banner2Id = s.adUnits.banner2;
        manager->MrecId = s.adUnits.mrec;
        manager->IntersId = s.adUnits.interstitial;
        manager->RewardId = s.adUnits.rewarded;
        manager->AppOpenId = s.adUnits.appOpen;
        manager->MediationKey = s.sdkKey;
    }

    void settle() { world.run(9); }
    void setOnline(bool online) { world->service<Reachability>().setForced(online); }
    bool ready(AdFormat format, const std::string& unit) { return ads.isAdReady(format, unit); }
    bool showing(AdFormat format) { return ads.showing() && ads.showing()->format == format; }
    // From now on, notes the real time of every failed load of that format.
    void recordFailures(AdFormat format) {
        ads.events(format).loadFailed.add([this](const std::string&, const AdErrorInfo&) {
            failureTimes.push_back(world->clock().realTime());
        });
    }

    // Must stay declared before `ads`, which the constructor binds to a service taken from it;
    // members are initialised in the order of declaration.
    World world;
    AdMediation& ads;
    Ref<Ads_Manager> manager;
    std::vector<double> failureTimes;
};

// A class of its own because TEST_F builds its fixture without arguments.
class AdsManagerOfflineTest : public AdsManagerTest {
  protected:
    AdsManagerOfflineTest() : AdsManagerTest(false) {}
};

TEST_F(AdsManagerTest, StartsOnceSurvivesLoadsAndKeepsEveryFormatLoaded) {
    world->sceneList().add(5, "Elsewhere", [](Runtime& r) { r.createObject("Scenery"); });
    writeSetting(world.runtime(), keys::ConsentAd, 1);
    world.frames(1);
    EXPECT_EQ(Ads_Manager::instance(world.runtime()), manager);
    EXPECT_TRUE(ads.hasUserConsent());
    EXPECT_TRUE(ads.hasSdkKey());
    world.run(0.6);
    EXPECT_TRUE(world->log().contains("InitSuccess"));
    EXPECT_TRUE(world->log().contains("Initialized Banner"));
    ASSERT_TRUE(ads.view(manager->BannerId));
    EXPECT_FLOAT_EQ(ads.view(manager->BannerId)->width, 300);
    EXPECT_FALSE(ads.view(manager->BannerId)->visible) << "isShowBanner is off";
    EXPECT_FALSE(ads.view(manager->MrecId)) << "the MREC is never created by the start-up";

    world->loadSceneNow(5);
    EXPECT_EQ(Ads_Manager::find(world.runtime()), manager) << "the manager survives scene loads";

    world.run(1.5);
    EXPECT_TRUE(ready(AdFormat::Interstitial, manager->IntersId));
    EXPECT_TRUE(ready(AdFormat::Rewarded, manager->RewardId));
    EXPECT_TRUE(showing(AdFormat::AppOpen)) << "the first app-open advert shows as soon as it loads";
    EXPECT_TRUE(world->log().contains("FirstOpen AppOpen Ad"));

    world.run(7);
    EXPECT_TRUE(ready(AdFormat::AppOpen, manager->AppOpenId)) << "each close reloads";
    manager->ShowInterstitial();
    world.run(5 + 1.6);
    EXPECT_TRUE(ready(AdFormat::Interstitial, manager->IntersId)) << "reloaded after its close";
}

TEST_F(AdsManagerOfflineTest, StartedOfflineOnlyTheRewardedVideoEverLoads) {
    world.run(3);
    setOnline(true);
    // Longer than the longest retry wait of 64 s, so a format that was still retrying would have
    // had its chance by now.
    world.run(120);
    EXPECT_FALSE(ads.view(manager->BannerId));
    EXPECT_FALSE(ready(AdFormat::Interstitial, manager->IntersId));
    EXPECT_FALSE(ready(AdFormat::AppOpen, manager->AppOpenId));
    EXPECT_TRUE(ready(AdFormat::Rewarded, manager->RewardId)) << "its retries go on until it loads";
    // Even with the connection back, neither a direct call nor a return to the foreground has
    // anything to show, because those formats were never loaded.
    manager->ShowSmallBanner();
    manager->ShowInterstitial();
    world->setPaused(true);
    world->setPaused(false);
    world.frames(2);
    EXPECT_FALSE(ads.showing());
}

// The interstitial and the rewarded video back off alike.
class AdsManagerBackOffTest : public AdsManagerTest, public ::testing::WithParamInterface<AdFormat> {};

TEST_P(AdsManagerBackOffTest, FailedLoadsBackOffTwoFourEightSixteenThirtyTwoThenSixtyFour) {
    const bool interstitial = GetParam() == AdFormat::Interstitial;
    const std::string unit = interstitial ? manager->IntersId : manager->RewardId;
    settle();
    recordFailures(GetParam());
    ads.setFill(false);
    ads.setLoadSeconds(0);
    // Its close asks for the next one, which fails.
    if (interstitial)
        manager->ShowInterstitial();
    else
        manager->ShowRewardedVideo([] {});
    const double shown = interstitial ? ads.behaviour().interstitialSeconds : ads.behaviour().rewardedSeconds;
    world.run(shown + 2 + 4 + 8 + 16 + 32 + 64 + 64 + 1);
    ASSERT_EQ(failureTimes.size(), 8u);
    const double expected[] = {2, 4, 8, 16, 32, 64, 64};
    for (size_t i = 0; i < 7; ++i)
        EXPECT_NEAR(failureTimes[i + 1] - failureTimes[i], expected[i], 0.05) << "after failure " << i + 1;
    EXPECT_EQ(manager->retryAttempt(), 8);
    ads.setFill(true);
    world.run(65);
    EXPECT_TRUE(ready(GetParam(), unit));
    EXPECT_EQ(manager->retryAttempt(), 0);
}

INSTANTIATE_TEST_SUITE_P(FullScreen, AdsManagerBackOffTest,
                         ::testing::Values(AdFormat::Interstitial, AdFormat::Rewarded),
                         [](const ::testing::TestParamInfo<AdFormat>& info) {
                             return info.param == AdFormat::Interstitial ? "Interstitial" : "Rewarded";
                         });

TEST_F(AdsManagerTest, ASuccessOfEitherFormatResetsTheSharedCounter) {
    ads.failNextLoads(1);  // the first load asked for is the interstitial's
    // At 2 s the interstitial fails and raises the counter to 1, then the rewarded video loads and
    // sets it back to 0. The retry is already fixed for 4 s.
    world.run(2.1);
    EXPECT_FALSE(ready(AdFormat::Interstitial, manager->IntersId));
    EXPECT_TRUE(ready(AdFormat::Rewarded, manager->RewardId));
    EXPECT_EQ(manager->retryAttempt(), 0) << "the rewarded success came after the interstitial's failure";
    ads.failNextLoads(1);
    world.run(3.5);  // the retry at 4 s fails at 5.5 s
    EXPECT_EQ(manager->retryAttempt(), 1);
    // Reaches 9.1 s. With the counter at 1 the wait is 2 s, so the retry starts at 7.5 s and has
    // loaded by 9 s. Without the reset it would be at 2, the wait 4 s and the retry at 9.5 s, too
    // late for the check below.
    world.run(3.5);  // so the next retry is at 7.5 s, not 9.5 s
    EXPECT_TRUE(ready(AdFormat::Interstitial, manager->IntersId));
}

TEST_F(AdsManagerTest, EachRewardedVideoRunsTheActionItWasShownWith) {
    settle();
    int a = 0, b = 0, c = 0, d = 0;
    manager->ShowRewardedVideo([&] { ++a; });
    world.run(14.9);
    EXPECT_EQ(a, 0) << "nothing before the reward is earned";
    world.run(0.2);
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(world->log().contains("Reward should give to user "));

    // The first video was shown moments ago and its replacement is not loaded, so this call is
    // refused and its action must not be kept.
    manager->ShowRewardedVideo([&] { ++b; });  // reloading: nothing is ready
    EXPECT_FALSE(ads.showing());
    world.run(30);
    EXPECT_EQ(b, 0);
    // Fires the reward by hand to find out which action is stored: `a` goes up again and `b` stays
    // at 0.
    Ads_Manager::statics(world.runtime()).NotifyReward();
    EXPECT_EQ(a, 2) << "the refused call left the earlier action stored";

    // The 30 s run gave the reload time to finish. This show is accepted, so its action replaces
    // the stored one and `a` stays at 2.
    manager->ShowRewardedVideo([&] { ++c; });
    world.run(16);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(a, 2);

    world.run(2);
    manager->ShowRewardedVideo([&] { ++d; });
    // Skipped 3 s in, far short of the 15 s a reward takes. The run that follows goes past that
    // moment, so a late grant would be seen.
    world.run(3);
    ASSERT_TRUE(ads.skipAdvert());
    world.run(20);
    EXPECT_EQ(d, 0) << "closing before the reward grants nothing";
}

TEST_F(AdsManagerTest, AppOpenShowsAtTheFirstLoadThenOnEveryReturnToTheForeground) {
    // After initialisation but before the first load at 2 s, so this pause and return finds no
    // advert.
    world.run(1);
    world->setPaused(true);
    world->setPaused(false);
    world.frames(1);
    EXPECT_FALSE(ads.showing()) << "before the first load a return shows nothing";
    world.run(1.1);
    EXPECT_TRUE(showing(AdFormat::AppOpen));
    // Gets to about 8.6 s, just after the reload, so the next return has an advert waiting.
    world.run(6.5);
    ASSERT_FALSE(ads.showing());
    ASSERT_TRUE(ready(AdFormat::AppOpen, manager->AppOpenId));
    // Two rounds show that it happens again on a later return. Each ends with the advert's 5 s and
    // its reload, leaving the next one ready.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        world->setPaused(true);
        world.frames(1);
        EXPECT_FALSE(ads.showing()) << "going to the background shows nothing";
        world->setPaused(false);
        world.frames(1);
        EXPECT_TRUE(showing(AdFormat::AppOpen));
        world.run(5 + 1.6);
    }
    // The last round left an advert loaded, so being offline is what keeps it from showing.
    setOnline(false);
    world->setPaused(true);
    world->setPaused(false);
    world.frames(1);
    EXPECT_FALSE(ads.showing()) << "offline, nothing shows";
}

TEST_F(AdsManagerTest, TheNetworkIsToldTheSavedConsentAnswerAtStartAndAtEachAnswer) {
    world.frames(1);
    EXPECT_FALSE(ads.hasUserConsent()) << "nothing answered yet";
    for (const auto& [saved, given] : {std::pair{1, true}, {0, false}, {2, true}}) {
        writeSetting(world.runtime(), keys::ConsentAd, saved);
        manager->ConsentAnswered();
        EXPECT_EQ(ads.hasUserConsent(), given) << "saved " << saved;
    }
}

TEST_F(AdsManagerTest, WhileTheConsentQuestionIsOpenNoFullScreenAdvertShows) {
    manager->WaitForConsent();
    settle();
    EXPECT_TRUE(world->log().contains("FirstOpen AppOpen Ad")) << "loaded and kept";
    int rewards = 0;
    manager->ShowInterstitial();
    manager->ShowRewardedVideo([&] { ++rewards; });
    manager->ShowAppOpen();
    world->setPaused(true);
    world->setPaused(false);
    world.frames(1);
    EXPECT_FALSE(ads.showing());
    EXPECT_EQ(ads.paidImpressions(), 0);
    EXPECT_TRUE(ready(AdFormat::Rewarded, manager->RewardId));

    writeSetting(world.runtime(), keys::ConsentAd, 1);
    manager->ConsentAnswered();
    EXPECT_TRUE(ads.hasUserConsent());
    EXPECT_TRUE(showing(AdFormat::AppOpen)) << "the first app-open advert shows at the answer";
    world.run(5 + 1.6);
    world->setPaused(true);
    world->setPaused(false);
    world.frames(1);
    EXPECT_TRUE(showing(AdFormat::AppOpen)) << "and the next on a return to the foreground";
    world.run(5.1);
    manager->ShowRewardedVideo([&] { ++rewards; });
    world.run(15.1);
    EXPECT_EQ(rewards, 1) << "only the video shown after the answer";
}

TEST_F(AdsManagerTest, TheAppOpenDelayTestPassesOnlyAfterMoreThanThirtySeconds) {
    world.run(1);
    EXPECT_TRUE(manager->isDealayCompleteForAppOpenAds()) << "the first call of a run passes";
    // The failed calls at 10 s and 30 s do not restart the wait, otherwise the pass one frame
    // later could not happen. The limit itself is excluded: exactly 30 s still fails.
    world.run(10);
    EXPECT_FALSE(manager->isDealayCompleteForAppOpenAds());
    world.run(20);  // exactly 30 s since it passed
    EXPECT_FALSE(manager->isDealayCompleteForAppOpenAds());
    world.frames(1);
    EXPECT_TRUE(manager->isDealayCompleteForAppOpenAds());
    EXPECT_FALSE(manager->isDealayCompleteForAppOpenAds()) << "passing starts the 30 s again";
}

TEST_F(AdsManagerTest, EveryPaidImpressionGoesToAnalyticsAndAttribution) {
    settle();
    Analytics& analytics = world->service<Analytics>();
    Attribution& attribution = world->service<Attribution>();
    // The first app-open advert has already been reported during settle(), so later counts start
    // from 1.
    const size_t before = analytics.events().size();
    ASSERT_EQ(before, 1u) << "the first app-open advert";
    manager->ShowInterstitial();
    world.frames(1);
    ASSERT_EQ(analytics.events().size(), 2u);
    const RecordedEvent& impression = analytics.events().back();
    EXPECT_EQ(impression.name, "ad_impression");
    const std::string unit = manager->IntersId;
    // Compares the whole list as text, which fixes the names and order of the parameters as well
    // as their values. The unit id comes from the manager.
    EXPECT_EQ(describeValues(impression.values),
              "ad_platform=\"HouseMediation\" ad_source=\"House Demand\" ad_unit_name=\"" + unit +
                  "\" ad_format=\"Interstitial\" value=0.012 currency=\"USD\"");
    // Index 4 is `value`, the revenue; it has to be held as a double, not merely print like one.
    EXPECT_TRUE(std::holds_alternative<double>(impression.values[4].value));
    ASSERT_EQ(attribution.reports().size(), 2u);
    EXPECT_EQ(describeValues(attribution.reports().back().values),
              "network=\"House Demand\" mediation=\"house_mediation\" revenue=0.012 currency=\"USD\" "
              "ad_type=\"Interstitial\" ad_unit=\"" +
                  unit + "\"");

    // Lets the interstitial finish before the banner is shown as the next paid impression.
    world.run(8);
    // Makes the analytics log of that impression fail. The third attribution report shows that the
    // two destinations do not depend on each other.
    analytics.failNextLogs(1, "quota exceeded");
    manager->ShowSmallBanner();
    world.run(0.1);
    EXPECT_TRUE(world->log().contains("ad_impression not logged: quota exceeded"));
    EXPECT_EQ(attribution.reports().size(), 3u) << "the attribution report still goes out";
}

TEST_F(AdsManagerTest, BannerPositionResetsLastUntilTheNextShow) {
    settle();
    const std::string& banner = manager->BannerId;
    manager->ShowSmallBanner();
    EXPECT_TRUE(ads.view(banner)->visible);
    EXPECT_EQ(ads.view(banner)->position, AdPosition::TopCenter);
    manager->ResetBannerPos(AdPosition::BottomCenter);
    EXPECT_EQ(ads.view(banner)->position, AdPosition::BottomCenter);
    // The reset moves the banner on screen but leaves the manager's own setting alone, and the
    // next show goes by that setting, so the banner returns to the top.
    EXPECT_EQ(manager->_BannerPosition, AdPosition::TopCenter);
    manager->ShowSmallBanner();
    EXPECT_EQ(ads.view(banner)->position, AdPosition::TopCenter);

    // The manager hides its banner without a connection, whereas the HUD's caller, tested in
    // AdsCallerTest.cpp, leaves it visible when offline.
    setOnline(false);
    manager->HideSmallBanner();
    EXPECT_FALSE(ads.view(banner)->visible) << "hiding needs no internet";
    manager->ShowSmallBanner();
    EXPECT_FALSE(ads.view(banner)->visible) << "showing does";
}

}  // namespace
}  // namespace cardgame
