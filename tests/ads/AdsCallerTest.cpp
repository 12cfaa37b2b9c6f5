#include "ads/AdsCaller.h"

#include <gtest/gtest.h>

#include "AdsWorld.h"
#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/audio/AudioService.h"
#include "platform/device/Reachability.h"
#include "platform/device/ToastService.h"

namespace cardgame::testing {
namespace {

// The store's manager with the two cues the watch-video buttons and the grants play, and a caller.
struct Store : AdsWorld {
    GameManager* gameManager = nullptr;
    AdsCaller* caller = nullptr;

    // The flags leave out one manager or the other. Without the store's manager its cue sources
    // are not made either, and `gameManager` stays null.
    explicit Store(bool withAdsManager = true, bool withGameManager = true) : AdsWorld(true, withAdsManager) {
        Runtime::Batch batch(world.runtime());
        if (withGameManager) {
            GameObject& object = world.object("GameManager");
            gameManager = &object.addComponent<GameManager>();
            gameManager->BtnClickFx = Ref<AudioSource>(
                world.object("BtnClickFx", &object).addComponent<AudioSource>(AudioClip{"click", 0.1}));
            gameManager->CheckOutFx = Ref<AudioSource>(
                world.object("CheckOutFx", &object).addComponent<AudioSource>(AudioClip{"cash", 0.1}));
        }
        caller = &world.object("HUD").addComponent<AdsCaller>();
    }
    int setting(const SettingKey& key) { return readSetting(world.runtime(), key); }
    int plays(const std::string& clip) { return world->service<AudioService>().recorder()->clipCount(clip); }
};

TEST(AdsCaller, EachWatchVideoButtonGrantsItsOwnRewardOnceTheVideoIsWatched) {
    struct Case {
        void (AdsCaller::*button)();
        const char* log;
        const SettingKey* key;
        int amount;
        bool earned;  // the grant feeds the store level too
    };
    const Case cases[] = {
        {&AdsCaller::WatchVideoFreeCash, "Watch Video Free Cash", &keys::Cash, 10, true},
        {&AdsCaller::WatchVideoFreeCashMenu, "Watch Video Free Cash Menu", &keys::Cash, 50, true},
        {&AdsCaller::WatchVideoFreeEnergy, "Watch Video Free Energy", &keys::Energy, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.log);
        // A fresh world per case: two of the cases pay into the same Cash setting, so a shared one
        // would add their amounts together.
        Store store;
        store.settle();
        (store.caller->*c.button)();
        EXPECT_EQ(store.plays("click"), 1) << "the click cue plays at once";
        const auto lines = store.world->log().lines();
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.log), lines.end());
        ASSERT_TRUE(store.ads.showing());
        // The two runs straddle the moment the reward is earned, 15 s into the video: at 14.9 s
        // nothing may have been paid, at 15.1 s all of it must be.
        store.world.run(14.9);
        EXPECT_EQ(store.setting(*c.key), 0) << "nothing before the reward is earned";
        store.world.run(0.2);
        EXPECT_EQ(store.setting(*c.key), c.amount);
        EXPECT_EQ(store.setting(keys::EarnedCash), c.earned ? c.amount : 0);
        EXPECT_EQ(store.plays("cash"), 1);
        // Runs well past the end of the video to catch a second payment at its close.
        store.world.run(20);
        EXPECT_EQ(store.setting(*c.key), c.amount) << "granted once";
    }
}

TEST(AdsCaller, AButtonPressedWithNoVideoReadyGrantsNothingLater) {
    Store store;
    store.world.run(1);  // nothing has loaded yet
    store.caller->WatchVideoFreeCash();
    EXPECT_EQ(store.plays("click"), 1);
    EXPECT_TRUE(store.world->log().contains("Watch Video Free Cash"));
    EXPECT_FALSE(store.ads.showing());
    // Reaches 10 s, when the first app-open advert has closed and the formats are loaded, so this
    // second press does get a video. Had the first press left its grant behind, the cash would
    // show up along with the energy.
    store.world.run(9);
    store.caller->WatchVideoFreeEnergy();
    store.world.run(20);
    EXPECT_EQ(store.setting(keys::Energy), 10);
    EXPECT_EQ(store.setting(keys::Cash), 0) << "the earlier press's grant was never stored";
}

TEST(AdsCaller, APressThatPlaysNoVideoSaysWhyInAToast) {
    const struct {
        const char* what;
        double wait;  // everything has loaded by 2 s
        bool online;
        const char* toast;  // null: a video plays
    } cases[] = {
        {"nothing loaded yet", 1, true, "NO AD LOADED!"},
        {"nothing loaded, offline", 1, false, "NO INTERNET CONNECTION!"},
        {"a video ready", 9, true, nullptr},
        {"a video loaded before the connection went", 9, false, nullptr},
    };
    for (const auto& c : cases) {
        Store store;
        store.world.run(c.wait);
        store.world->service<Reachability>().setForced(c.online);
        store.caller->WatchVideoFreeEnergy();
        const auto& toasts = store.world->service<ToastService>().shown();
        EXPECT_EQ(bool(store.ads.showing()), c.toast == nullptr) << c.what;
        ASSERT_EQ(toasts.size(), c.toast ? 1u : 0u) << c.what;
        if (c.toast) {
            EXPECT_EQ(toasts[0].text, c.toast) << c.what;
        }
        EXPECT_EQ(store.plays("click"), 1) << c.what << ": the cue plays either way";
    }
}

TEST(AdsCaller, WithoutTheAdManagerOnlyTheCueAndTheLogLineHappen) {
    Store store(false);
    store.world.run(1);
    store.caller->WatchVideoFreeCashMenu();
    store.caller->ShowBannerAd();
    store.caller->ShowInterstitial();
    store.world.run(20);
    // One of the three calls is a watch-video button, so one click is expected; the banner and
    // interstitial calls add none.
    EXPECT_EQ(store.plays("click"), 1);
    EXPECT_TRUE(store.world->log().contains("Watch Video Free Cash Menu"));
    EXPECT_FALSE(store.ads.isInitialized());
}

TEST(AdsCaller, WithoutTheStoreManagerTheButtonsDoNothing) {
    Store store(true, false);
    store.settle();
    store.caller->WatchVideoFreeCash();
    // The ad manager is present and its video is loaded here, so it is the missing store manager
    // that stops the press, before even the log line is written.
    EXPECT_FALSE(store.ads.showing());
    EXPECT_FALSE(store.world->log().contains("Watch Video Free Cash"));
}

TEST(AdsCaller, TheBannerShowsAtStartAndStaysWhenHiddenOffline) {
    Store store;
    store.world.run(0.1);  // the caller's start runs before the banner exists: nothing to show
    store.settle();
    store.caller->ShowBannerAd();
    const std::string banner = store.manager->BannerId;
    ASSERT_TRUE(store.ads.view(banner));
    EXPECT_TRUE(store.ads.view(banner)->visible);
    // Going offline makes HideBannerAd leave the banner up; the same call once back online hides
    // it, which shows that the connection made the difference.
    store.world->service<Reachability>().setForced(false);
    store.caller->HideBannerAd();
    EXPECT_TRUE(store.ads.view(banner)->visible);
    store.world->service<Reachability>().setForced(true);
    store.caller->HideBannerAd();
    EXPECT_FALSE(store.ads.view(banner)->visible);
}

}  // namespace
}  // namespace cardgame::testing
