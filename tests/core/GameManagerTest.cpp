#include "core/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "ads/Ads_Manager.h"
#include "core/Prefs.h"
#include "platform/audio/AudioService.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/Reachability.h"
#include "platform/services/AdMediation.h"
#include "platform/services/ServiceSettings.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A store manager with its HUD widgets and the cues it plays, and nothing else.
struct Store {
    World world;
    GameManager* manager = nullptr;
    Ref<GameObject> levelUp;

    // Settings are written before the manager is added, so it meets them as values left by an
    // earlier session. An empty list stands for a fresh install.
    explicit Store(std::vector<std::pair<const SettingKey*, int>> settings = {}) {
        for (auto& [key, value] : settings) writeSetting(world.runtime(), *key, value);
        // The batch lives until the constructor returns, so it spans both the adding of the
        // manager and the wiring of its fields.
        Runtime::Batch batch(world.runtime());
        GameObject& object = world.object("GameManager");
        manager = &object.addComponent<GameManager>();
        auto text = [&](const char* name) { return Ref<Text>(world.object(name, &object).addComponent<Text>()); };
        manager->CashTxt = text("CashTxt");
        manager->StoreLevelCounter = text("StoreLevelCounter");
        manager->energyTxt = text("energyTxt");
        manager->DayTxt = text("DayTxt");
        manager->StoreFillBar = Ref<Image>(world.object("Bar", &object).addComponent<Image>());
        levelUp = Ref<GameObject>(world.object("levelUpPanel", &object));
        // Hidden first, so that finding it active later shows that the manager opened it.
        levelUp->setActive(false);
        manager->levelUpPanel = levelUp;
        // A cue is a name paired with a pointer to the member that holds its source. The clip
        // takes the cue's own name, which is what lets plays("LevelUPFx") count that one cue.
        for (const auto& [name, member] : GameManager::cues())
            manager->*member = Ref<AudioSource>(world.object(name, &object).addComponent<AudioSource>(AudioClip{name, 0.5}));
    }
    int setting(const SettingKey& key) { return readSetting(world.runtime(), key); }
    // Counts plays by clip name over the whole life of the world, so tests compare totals rather
    // than what the last step added. The recorder must still be the audio service's backend.
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& play : world->service<AudioService>().recorder()->plays())
            if (play.clip == clip) ++n;
        return n;
    }
};

TEST(GameManager, FreshInstallShowsZeroCashDayOneAndLevelOne) {
    Store store;
    store.world.frames(1);
    EXPECT_EQ(store.manager->CashTxt->text, "$ 0.00");
    EXPECT_EQ(store.manager->DayTxt->text, "Day 01");
    EXPECT_EQ(store.manager->StoreLevelCounter->text, "Store Level 1");
    EXPECT_EQ(store.manager->energyTxt->text, "0");
    // With no setting written beforehand, level and day read back as 1, not 0, in line with the
    // texts above.
    EXPECT_EQ(store.setting(keys::StoreLevel), 1);
    EXPECT_EQ(store.setting(keys::Day), 1);
    EXPECT_TRUE(GameManager::CheckStatus(store.world.runtime()));
}

TEST(GameManager, LevelBarRaisesOneLevelPerCallOnlyWhileStarted) {
    struct Case {
        int earned, start, add;
        int earnedAfter, levelAfter;
        float fillAfter;
        bool panel;
    };
    const Case cases[] = {
        {100, 1, 150, 50, 2, 0.25f, true},
        {150, 1, 300, 250, 2, 1.0f, true},   // one level per call; the rest waits in EarnedCash
        {150, 0, 300, 250, 1, 1.0f, false},  // not started: the 200 still go, the level stays
        {0, 1, 50, 50, 1, 0.25f, false},
        {150, 1, 50, 0, 2, 0.0f, true},  // exactly 200 is a level
    };
    for (const auto& c : cases) {
        Store store({{&keys::EarnedCash, c.earned}, {&keys::Start, c.start}});
        store.world.run(1.2);  // entry: the bar settles on what was earned before
        const int levelBefore = store.setting(keys::StoreLevel);
        store.manager->AddCash(c.add);
        store.world.run(1.2);
        EXPECT_EQ(store.setting(keys::EarnedCash), c.earnedAfter) << c.earned << "+" << c.add;
        EXPECT_EQ(store.setting(keys::StoreLevel) - levelBefore, c.levelAfter - 1) << c.earned << "+" << c.add;
        EXPECT_NEAR(store.manager->StoreFillBar->fillAmount(), c.fillAfter, 1e-4) << c.earned << "+" << c.add;
        EXPECT_EQ(store.levelUp->activeSelf(), c.panel) << c.earned << "+" << c.add;
        EXPECT_EQ(store.setting(keys::Cash), c.add);
    }
}

TEST(GameManager, ARemainderOfTwoHundredRaisesTheLevelAtTheNextCashChange) {
    Store store({{&keys::EarnedCash, 150}, {&keys::Start, 1}});
    store.world.frames(1);
    // 150 + 300 = 450 passes two thresholds, but this call takes just one, leaving 250 in
    // EarnedCash.
    store.manager->AddCash(300);
    store.world.run(1.2);
    ASSERT_EQ(store.setting(keys::StoreLevel), 2);
    // Adding nothing still runs the level check, so the waiting 250 pays for level 3 and leaves
    // 50. It also plays the checkout cue again, hence two of both sounds at the end.
    store.manager->AddCash(0);
    store.world.run(1.2);
    EXPECT_EQ(store.setting(keys::StoreLevel), 3);
    EXPECT_EQ(store.setting(keys::EarnedCash), 50);
    EXPECT_EQ(store.plays("LevelUPFx"), 2);
    EXPECT_EQ(store.plays("CheckOutFx"), 2);
}

TEST(GameManager, ReduceCashAboveTheShownCashChangesNothing) {
    Store store({{&keys::Cash, 40}, {&keys::EarnedCash, 30}});
    store.world.frames(1);
    store.manager->ReduceCash(50);
    EXPECT_EQ(store.setting(keys::Cash), 40);
    EXPECT_TRUE(store.world->log().contains("Amount greter than cash available"));
    store.manager->ReduceCash(25);
    EXPECT_EQ(store.setting(keys::Cash), 15);
    EXPECT_EQ(store.manager->CashTxt->text, "$ 15.00");
    EXPECT_EQ(store.setting(keys::EarnedCash), 30) << "spending never lowers the level progress";
    store.manager->ReduceCash(15);
    EXPECT_EQ(store.setting(keys::Cash), 0) << "all of the shown cash may be spent";
}

TEST(GameManager, DayShowsAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{1, "Day 01"}, {7, "Day 07"}, {10, "Day 10"}, {123, "Day 123"}};
    // Two digits are a minimum width, not a limit: 7 is padded to 07 while 123 keeps its three
    // digits.
    for (auto [day, text] : cases) EXPECT_EQ(GameManager::dayText(day), text);
    Store store({{&keys::Day, 6}});
    store.world.frames(1);
    // Moves the stored day on from 6 to 7 and refreshes the text in the same call, with no frame
    // in between.
    store.manager->UpdateDay();
    EXPECT_EQ(store.manager->DayTxt->text, "Day 07");
}

TEST(GameManager, EnergyAndTheStartedFlag) {
    Store store;
    store.world.frames(1);
    store.manager->UpdateEnergy(10);
    EXPECT_EQ(store.manager->energyTxt->text, "10");
    store.manager->StartCheck();
    EXPECT_EQ(store.setting(keys::Start), 1);
    // Deactivating the manager's object clears the flag that StartCheck set. The flag matters
    // beyond this test, since levels rise only while it is 1.
    store.manager->gameObject().setActive(false);
    EXPECT_EQ(store.setting(keys::Start), 0) << "leaving the store ends the started state";
}

TEST(GameManager, LinksOpenOnlyWhenTheInternetIsReachable) {
    Store store;
    store.manager->MoreGames = "https://example.com/more";
    store.manager->RateusLink = "https://example.com/rate";
    store.manager->PrivacyLink = "https://example.com/privacy";
    auto& reach = store.world->service<Reachability>();
    auto& links = store.world->service<LinkOpener>();
    // Forcing the answer keeps the test independent of the machine's real connection.
    reach.setForced(false);
    store.manager->MoreApps();
    store.manager->RateUs();
    store.manager->PrivacyOpen();
    EXPECT_TRUE(links.opened().empty());
    reach.setForced(true);
    store.manager->RateUs();
    store.manager->PrivacyOpen();
    // The list holds just the two links requested after the connection came back, in call order,
    // so requests made offline are dropped and not kept for later.
    EXPECT_EQ(links.opened(), (std::vector<std::string>{"https://example.com/rate", "https://example.com/privacy"}));
}

TEST(GameManager, LoadingShowsItsPanelForTenSeconds) {
    Store store;
    GameObject& panel = store.world.object("LoadingPanel");
    panel.setActive(false);
    store.manager->LoadingPanel = panel;
    store.manager->Loading();
    EXPECT_TRUE(panel.activeSelf());
    // Checked on both sides of the limit: still shown at 9.9 s, hidden by 10.1 s.
    store.world.run(9.9);
    EXPECT_TRUE(panel.activeSelf());
    store.world.run(0.2);
    EXPECT_FALSE(panel.activeSelf());
}

TEST(GameManager, FirstManagerStaysTheInstanceUntilItIsGone) {
    Store store;
    Ref<GameManager> first(store.manager);
    // Added while the first manager lives, so it does not take over the instance. It is not
    // promoted when the first goes either: the next manager to be added, the third, becomes the
    // instance.
    GameManager& second = store.world.object("Second").addComponent<GameManager>();
    EXPECT_EQ(GameManager::instance(store.world.runtime()), first);
    store.world->destroyNow(Ref<GameObject>(first->gameObject()));
    GameManager& third = store.world.object("Third").addComponent<GameManager>();
    EXPECT_EQ(GameManager::instance(store.world.runtime()).get(), &third);
    (void)second;
}

// ---- the store's periodic interstitial ----

TEST(GameManager, TheAdvertOverlayComesEvery92SecondsAndAnInterstitialOnlyWhenItMay) {
    // The first row meets all the conditions for an interstitial and the other three each break
    // one. The overlay is expected in every row, whether or not an advert follows.
    struct Case {
        const char* what;
        int firstOpen;
        bool reachable;
        bool adsManager;
        bool shown;
    };
    const Case cases[] = {
        {"first open done, online", 1, true, true, true},
        {"first store visit", 0, true, true, false},
        {"offline", 1, false, true, false},
        {"no ad manager", 1, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store store({{&keys::FirstOpen, c.firstOpen}});
        Runtime& runtime = store.world.runtime();
        runtime.service<Reachability>().setForced(c.reachable);
        GameObject& overlay = store.world.object("AdLoading");
        overlay.setActive(false);
        store.manager->adLoading = Ref<GameObject>(overlay);
        if (c.adsManager) {
            // The component is added in code, so its unit ids and key are filled here from the
            // same settings service the runtime holds.
            const ServiceSettings& s = runtime.service<ServiceSettings>();
            Ads_Manager& ads = store.world.object("Ads_Manager").addComponent<Ads_Manager>();
            ads.IntersId = s.adUnits.interstitial;
            ads.RewardId = s.adUnits.rewarded;
            ads.AppOpenId = s.adUnits.appOpen;
            ads.BannerId = s.adUnits.banner;
            ads.MediationKey = s.sdkKey;
        }
        AdMediation& sdk = runtime.service<AdMediation>();
        // Turns an absolute time into the duration that run expects. Measuring from the clock
        // keeps small frame rounding from adding up over two rounds.
        auto runTo = [&](double t) { store.world.run(t - runtime.clock().time()); };
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            // One cycle is 90 s of waiting plus 2 s of overlay, so the second round starts at 92
            // and its overlay is due at 182.
            const double start = 92.0 * round;
            runTo(start + 89.9);
            EXPECT_FALSE(overlay.activeSelf());
            runTo(start + 90.1);
            EXPECT_TRUE(overlay.activeSelf()) << "after 90 s of play";
            runTo(start + 91.9);
            EXPECT_TRUE(overlay.activeSelf());
            // In the second round this also requires that the first round's advert has ended by
            // itself.
            EXPECT_FALSE(sdk.showing());
            runTo(start + 92.1);
            EXPECT_FALSE(overlay.activeSelf()) << "for 2 s";
            // The pointer-like result is tested before its format is read, because nothing is
            // showing in three of the four cases.
            EXPECT_EQ(sdk.showing() && sdk.showing()->format == AdFormat::Interstitial, c.shown);
        }
    }
}

// Saved values come from a file anyone can edit: the sums on them stop at the int limits, where they
// used to wrap round (and "Day 2147483647" was followed by "Day -2147483648").
TEST(GameManager, SumsOnSavedValuesStopAtTheIntLimits) {
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        const char* what;
        std::vector<std::pair<const SettingKey*, int>> saved;
        std::function<void(GameManager&)> act;
        const SettingKey* key;
        int after;
        Ref<Text> GameManager::*widget;
        const char* shown;
    };
    const Case cases[] = {
        {"cash", {{&keys::Cash, kMax - 5}}, [](GameManager& m) { m.AddCash(10); }, &keys::Cash, kMax,
         &GameManager::CashTxt, "$ 2147483647.00"},
        // The entry takes 200 off for a level first, so the sum overflows with 300.
        {"earned cash: the bar still takes its 200", {{&keys::EarnedCash, kMax - 5}},
         [](GameManager& m) { m.AddCash(300); }, &keys::EarnedCash, kMax - 200, nullptr, nullptr},
        {"cash spent by a negative amount", {{&keys::Cash, kMax - 5}}, [](GameManager& m) { m.ReduceCash(-10); },
         &keys::Cash, kMax, &GameManager::CashTxt, "$ 2147483647.00"},
        {"energy", {{&keys::Energy, kMax - 5}}, [](GameManager& m) { m.UpdateEnergy(10); }, &keys::Energy, kMax,
         &GameManager::energyTxt, "2147483647"},
        {"store level",
         {{&keys::StoreLevel, kMax}, {&keys::EarnedCash, 150}, {&keys::Start, 1}},
         [](GameManager& m) { m.AddCash(100); }, &keys::StoreLevel, kMax, &GameManager::StoreLevelCounter,
         "Store Level 2147483647"},
        {"day", {{&keys::Day, kMax}}, [](GameManager& m) { m.UpdateDay(); }, &keys::Day, kMax,
         &GameManager::DayTxt, "Day 2147483647"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Store store(c.saved);
        store.world.frames(1);
        c.act(*store.manager);
        store.world.run(1.2);
        EXPECT_EQ(store.setting(*c.key), c.after);
        if (c.widget) {
            EXPECT_EQ((store.manager->*c.widget)->text, c.shown);
        }
    }
}

}  // namespace
}  // namespace cardgame::testing
