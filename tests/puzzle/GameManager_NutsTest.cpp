#include "puzzle/GameManager_Nuts.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "PuzzleScreen.h"
#include "ads/Ads_Manager.h"
#include "ads/Show_InterstitialAd.h"
#include "platform/audio/AudioService.h"
#include "platform/core/Assets.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/ToastService.h"
#include "platform/device/Vibration.h"
#include "platform/services/AdMediation.h"
#include "puzzle/GuageMeter.h"
#include "puzzle/LevelTemplateLoader.h"
#include "puzzle/Nut.h"
#include "puzzle/coinReward.h"

namespace cardgame::testing {
namespace {

TEST(GameManager_Nuts, FirstRunPlaysTemplateOneWithTheFirstHintThenTemplateTwoWithTheSecond) {
    PuzzleScreen screen;
    GameManager_Nuts& m = *screen.manager;
    EXPECT_EQ(m.total, 60);
    EXPECT_TRUE(screen.shown(m.startPanel));
    EXPECT_EQ(m.levelText->text, "LEVEL 01");
    EXPECT_FALSE(screen.player()) << "the stage stays empty until the tap";
    screen.play();
    EXPECT_EQ(screen.levelName(), "Level 1");
    EXPECT_TRUE(screen.shown(m.Hand_Tutorial));
    EXPECT_FALSE(screen.shown(m.startPanel));
    EXPECT_TRUE(screen.shown(m.InGameScr));

    m.LevelComplete();
    // Both counters move at the win itself, before the win sequence has run. The label shows the
    // count plus one, so 1 becomes LEVEL 02.
    EXPECT_EQ(screen.setting(keys::Level), 1);
    EXPECT_EQ(screen.setting(keys::LevelNo), 1);
    // 4.2 s is just past the 4.1 s at which the win panel opens.
    screen.world.run(4.2);
    m.NextLevel();
    // The new level is looked at a frame later, once the stage has been swapped.
    screen.world.frames(1);
    EXPECT_EQ(screen.levelName(), "Level 2");
    EXPECT_EQ(m.levelText->text, "LEVEL 02");
    EXPECT_EQ(m.levelTxt->text, "LEVEL 02");
    EXPECT_TRUE(screen.shown(m.Hand_Tutorial2));
    EXPECT_TRUE(screen.shown(m.InGameScr)) << "the next level starts at once";
}

TEST(GameManager_Nuts, TheLoadingScreenCoversTheFirstSecondAndAHalf) {
    PuzzleScreen screen;
    screen.manager->TapToPlay();
    // The two waits end at 1.45 s and 1.55 s, on either side of the 1.5 s limit.
    screen.world.run(1.45);
    EXPECT_TRUE(screen.shown(screen.manager->loadingScreen));
    screen.world.run(0.1);
    EXPECT_FALSE(screen.shown(screen.manager->loadingScreen));
}

TEST(GameManager_Nuts, TheWinSequenceShowsAGiftAndOneTitleThenTheWinPanelAfterFourPointOneSeconds) {
    PuzzleScreen screen;
    GameManager_Nuts& m = *screen.manager;
    screen.play();
    m.LevelComplete();
    EXPECT_TRUE(m.ConfettiFx->activeSelf());
    screen.world.run(1.45);
    EXPECT_FALSE(m.giftImg->activeSelf());
    screen.world.run(0.1);
    EXPECT_TRUE(m.giftImg->activeSelf());
    int titles = 0;
    for (const auto& t : m.gifts_txt) titles += t->activeSelf() ? 1 : 0;
    EXPECT_EQ(titles, 1);
    screen.world.run(2.5);
    EXPECT_FALSE(m.giftImg->activeSelf());
    for (const auto& t : m.gifts_txt) EXPECT_FALSE(t->activeSelf()) << t->name() << " goes with the gift";
    EXPECT_FALSE(m.WinPanel->activeSelf());
    screen.world.run(0.1);
    EXPECT_TRUE(m.WinPanel->activeSelf());
    EXPECT_TRUE(screen.shown(m.videoPanel));
    EXPECT_FALSE(screen.shown(m.InGameScr));
    EXPECT_FALSE(m.levelText->gameObject().activeSelf());
    EXPECT_TRUE(m.WinPanel->getComponent<Show_InterstitialAd>()->enabled()) << "levels passed: 1";
}

TEST(GameManager_Nuts, LeavingTheLevelDuringItsWinSequenceEndsTheSequence) {
    PuzzleScreen screen;
    GameManager_Nuts& m = *screen.manager;
    screen.play();
    m.LevelComplete();
    // Two seconds in, the gift is up and the win panel is still to come.
    screen.world.run(2);
    ASSERT_TRUE(m.giftImg->activeSelf());
    m.Home();
    EXPECT_FALSE(m.giftImg->activeSelf());
    // Now 5 s after the win, a sequence still running would have opened the panel over the start
    // panel.
    screen.world.run(3);
    EXPECT_FALSE(screen.shown(m.WinPanel));
    EXPECT_TRUE(screen.shown(m.startPanel));
    // Leaving early does not lose the win, which was counted before the sequence began.
    EXPECT_EQ(screen.setting(keys::LevelNo), 1);
    EXPECT_EQ(m.levelText->text, "LEVEL 02");
}

TEST(GameManager_Nuts, AfterTheLastTemplateTheSequenceGoesOnFromTemplateThree) {
    // The number of templates is read from the assets, so the test still holds when levels are
    // added.
    const int total = countLevelFiles(assetsDirectory(), PuzzleSeries::Nuts);
    // The template counter starts at zero, so total - 1 selects the last template.
    PuzzleScreen screen(false, {{&keys::Level, total - 1}, {&keys::LevelNo, 49}});
    screen.play();
    EXPECT_EQ(screen.levelName(), "Level " + std::to_string(total));
    screen.manager->LevelComplete();
    // The win leaves the counter one past the last template; NextLevel brings it back to 2, which
    // is Level 3. The passed count is not reset: 49 becomes 50 and the label reads 51.
    EXPECT_EQ(screen.setting(keys::Level), total);
    screen.world.run(4.2);
    screen.manager->NextLevel();
    EXPECT_EQ(screen.setting(keys::Level), 2);
    EXPECT_EQ(screen.levelName(), "Level 3");
    EXPECT_EQ(screen.manager->levelText->text, "LEVEL 51") << "the label goes on counting";
}

TEST(GameManager_Nuts, TheNutStyleAdvancesEveryFifthLevelInTheNutSeriesOnly) {
    struct Case {
        bool cube;
        int levelNo, style, styleAfterStart;
    };
    const Case cases[] = {
        {false, 5, 0, 1}, {false, 10, 7, 0}, {false, 0, 3, 3}, {false, 4, 3, 3}, {true, 5, 2, 2},
    };
    for (const auto& c : cases) {
        PuzzleScreen screen(c.cube, {{&keys::LevelNo, c.levelNo}, {&keys::NutNo, c.style}});
        EXPECT_EQ(screen.setting(keys::NutNo), c.styleAfterStart)
            << c.cube << " " << c.levelNo << " " << c.style;
    }
    // A win that makes the count a multiple of five moves the style on with the next level.
    PuzzleScreen screen(false, {{&keys::LevelNo, 4}, {&keys::Level, 4}});
    screen.play();
    screen.manager->LevelComplete();
    screen.world.run(4.2);
    screen.manager->NextLevel();
    EXPECT_EQ(screen.setting(keys::NutNo), 1);
    screen.world.frames(2);
    const Ref<Nut> piece = screen.player()->gameObject().getComponentInChildren<Nut>();
    EXPECT_TRUE(piece->nuts[1]->activeSelf()) << "the new level's pieces show style 1";

    // So does a skip.
    PuzzleScreen skipped(false, {{&keys::LevelNo, 9}, {&keys::NutNo, 6}});
    skipped.manager->SkipLevel();
    EXPECT_EQ(skipped.setting(keys::NutNo), 7);
}

TEST(GameManager_Nuts, BothSeriesShareTheLevelCount) {
    // Ten levels passed give LEVEL 11, while the cube series' own counter is still 0 and so loads
    // its first template.
    PuzzleScreen screen(true, {{&keys::LevelNo, 10}});
    EXPECT_EQ(screen.manager->levelText->text, "LEVEL 11");
    EXPECT_FALSE(screen.shown(screen.manager->Hand_Tutorial));
    screen.play();
    EXPECT_EQ(screen.manager->templatePath(), "Levels_Cube/Level 1");
    screen.manager->LevelComplete();
    // The win raises the cube counter and the shared count, and leaves the nut counter alone.
    EXPECT_EQ(screen.setting(keys::CubeLevel), 1);
    EXPECT_EQ(screen.setting(keys::Level), 0);
    EXPECT_EQ(screen.setting(keys::LevelNo), 11);
}

TEST(GameManager_Nuts, TapToPlayLoadsTheLevelOnce) {
    PuzzleScreen screen;
    screen.play();
    const Ref<Player> first = screen.player();
    screen.manager->TapToPlay();
    screen.world.frames(1);
    // The same player object proves that the second tap did not rebuild the stage; the single
    // child proves that it did not add another level beside it.
    EXPECT_EQ(screen.player(), first);
    EXPECT_EQ(screen.manager->StageHolder->transform().childCount(), 1);
}

TEST(GameManager_Nuts, NavigationMovesTheCountersOnlyAtAWinASkipAndARetry) {
    struct Case {
        const char* what;
        // A pointer to the button's handler lets one loop run the four ways out of a level.
        void (GameManager_Nuts::*op)();
        bool winFirst;
        int level, levelNo;
        bool inGame;
        std::string template_;
    };
    // Both counters start at 3. A skip raises them to 4; a win does the same, but the retry after
    // it takes them back to 3. Home and restart leave them untouched.
    const Case cases[] = {
        {"skip: counted as passed, start panel of the next", &GameManager_Nuts::SkipLevel, false, 4, 4, false,
         ""},
        {"retry from the win panel: the level just won again", &GameManager_Nuts::RetryGame, true, 3, 3, true,
         "Level 4"},
        {"home: start panel of the same level", &GameManager_Nuts::Home, false, 3, 3, false, ""},
        {"restart: the same level from scratch", &GameManager_Nuts::RestartGame, false, 3, 3, true,
         "Level 4"},
    };
    for (const auto& c : cases) {
        PuzzleScreen screen(false, {{&keys::Level, 3}, {&keys::LevelNo, 3}});
        screen.play();
        if (c.winFirst) {
            screen.manager->LevelComplete();
            screen.world.run(4.2);
        }
        (screen.manager.get()->*c.op)();
        screen.world.frames(1);
        EXPECT_EQ(screen.setting(keys::Level), c.level) << c.what;
        EXPECT_EQ(screen.setting(keys::LevelNo), c.levelNo) << c.what;
        EXPECT_EQ(screen.shown(screen.manager->InGameScr), c.inGame) << c.what;
        EXPECT_EQ(screen.shown(screen.manager->startPanel), !c.inGame) << c.what;
        // The name is empty when the stage holds no level, as it does behind the start panel.
        EXPECT_EQ(screen.levelName(), c.template_) << c.what;
        EXPECT_FALSE(screen.shown(screen.manager->WinPanel)) << c.what;
    }
}

TEST(GameManager_Nuts, TheSwitchesFlipTheirPicturesAndSaveOffFlags) {
    PuzzleScreen screen;
    GameManager_Nuts& m = *screen.manager;
    m.SoundButton();
    // The flags are stored as "off" values in spite of their names: 1 means silent and 0 means
    // playing.
    EXPECT_EQ(screen.setting(keys::CanPlaySounds), 1);
    EXPECT_EQ(screen.setting(keys::CanPlayMusic), 1);
    EXPECT_EQ(m.MusicAudioSource->volume(), 0);
    EXPECT_EQ(m.SoundBtn->sprite, m.soundOff);
    EXPECT_EQ(m.SoundOnOff->sprite, m.OffSp);
    m.SoundButton();
    EXPECT_EQ(screen.setting(keys::CanPlaySounds), 0);
    EXPECT_EQ(screen.setting(keys::CanPlayMusic), 0);
    EXPECT_EQ(m.MusicAudioSource->volume(), 0.5f);
    EXPECT_EQ(m.SoundBtn->sprite, m.soundOn);

    Vibration& vibration = screen.world->service<Vibration>();
    // This call, made while vibration is on, is the one counted below; the call after the switch
    // must add nothing.
    m.VibrateDevice();
    m.VibrationButton();
    EXPECT_EQ(screen.setting(keys::CanVibrate), 1);
    EXPECT_EQ(m.VibrationBtn->sprite, m.vibrationOff);
    m.VibrateDevice();
    EXPECT_EQ(vibration.count(), 1) << "no vibration while it is off";
    m.VibrationButton();
    EXPECT_EQ(screen.setting(keys::CanVibrate), 0);
    EXPECT_EQ(m.VibrationOnOff->sprite, m.OnSP);
}

TEST(GameManager_Nuts, SavedSwitchesShowAtStart) {
    struct Case {
        int vibrateOff, soundOff;
    };
    // One switch is off in each round, so a picture wired to the wrong flag would show.
    for (const Case c : {Case{1, 0}, Case{0, 1}}) {
        PuzzleScreen screen(false, {{&keys::CanVibrate, c.vibrateOff}, {&keys::CanPlaySounds, c.soundOff}});
        GameManager_Nuts& m = *screen.manager;
        EXPECT_EQ(m.VibrationBtn->sprite, c.vibrateOff ? m.vibrationOff : m.vibrationOn);
        EXPECT_EQ(m.SoundBtn->sprite, c.soundOff ? m.soundOff : m.soundOn);
        // The music flag is not set in either round; the volume follows the sound flag.
        EXPECT_EQ(m.MusicAudioSource->volume(), c.soundOff ? 0 : 0.5f)
            << "the music plays unless sound is off";
        auto& recorder = *screen.world->service<AudioService>().recorder();
        // Sounds already recorded during startup are dropped, so the count below is that of the
        // button click.
        recorder.clear();
        m.PlayBtnSound();
        EXPECT_EQ(recorder.sourceCount("BtnClick"), c.soundOff ? 0 : 1);
    }
}

TEST(GameManager_Nuts, ThePraiseRestartsWhenShownAgainWithinASecond) {
    PuzzleScreen screen;
    GameManager_Nuts& m = *screen.manager;
    screen.play();
    m.Show_WOW_Img();
    screen.world.run(0.6);
    m.Show_WOW_Img();
    // This is 1.2 s after the first showing but 0.6 s after the second. A timer left over from the
    // first would have hidden the picture at 1 s.
    screen.world.run(0.6);
    EXPECT_TRUE(m.wow_Img->activeSelf());
    // At 1.1 s after the second showing, the restarted second has run out.
    screen.world.run(0.5);
    EXPECT_FALSE(m.wow_Img->activeSelf());
}

TEST(GameManager_Nuts, LinksOpenOnlyWithTheInternet) {
    for (bool online : {true, false}) {
        RuntimeOptions options;
        options.reachable = online;
        // The third argument says whether the screen has an ad manager; the links have to work
        // without one.
        PuzzleScreen screen(false, {}, false, options);
        screen.manager->MoreApps();
        screen.manager->RateUs();
        screen.manager->PrivacyOpen();
        EXPECT_EQ(screen.world->service<LinkOpener>().opened().size(), online ? 3u : 0u);
    }
}

TEST(GameManager_Nuts, WithoutAnAdManagerTheVideoOffersDoNothing) {
    PuzzleScreen screen;
    screen.play();
    screen.manager->LevelComplete();
    screen.world.run(4.2);
    // With no ad manager there is nothing to ask, so the panel stays open and no toast appears,
    // unlike an offer that fails.
    screen.manager->WatchVideoGetReward();
    screen.manager->WatchVideoResetLevel();
    EXPECT_TRUE(screen.shown(screen.manager->videoPanel));
    EXPECT_TRUE(screen.world->service<ToastService>().shown().empty());
}

TEST(GameManager_Nuts, TheBonusVideoShowsTheBonusOnlyWhenWatched) {
    struct Case {
        const char* what;
        bool online;
        double wait;  // the stand-in loads its adverts by 2 s
        const char* toast;
        bool bonus;
    };
    // The offline case waits 3 s, beyond the loading time, so the missing connection is what
    // decides. The second case asks at once, before a video can be loaded.
    const Case cases[] = {
        {"offline", false, 3, "NO INTERNET CONNECTION!", false},
        {"nothing loaded yet", true, 0, "NO AD LOADED!", false},
        {"a video ready", true, 9, nullptr, true},
    };
    for (const auto& c : cases) {
        RuntimeOptions options;
        options.reachable = c.online;
        PuzzleScreen screen(false, {}, true, options);
        GameManager_Nuts& m = *screen.manager;
        ASSERT_TRUE(m.mediation) << c.what;
        screen.world.run(c.wait);
        // The panel is opened by hand, which spares the test a win and its sequence.
        m.videoPanel->setActive(true);
        m.WatchVideoGetReward();
        screen.world.run(0.1);
        // While the advert plays the panel is still open; it closes when the offer fails or,
        // later, when the bonus is paid.
        EXPECT_EQ(m.videoPanel->activeSelf(), c.bonus) << c.what << ": a failed offer closes at once";
        const auto& toasts = screen.world->service<ToastService>().shown();
        if (c.toast) {
            ASSERT_EQ(toasts.size(), 1u) << c.what;
            EXPECT_EQ(toasts[0].text, c.toast) << c.what;
            EXPECT_TRUE(m.emoji->activeSelf()) << c.what;
            // A failed offer pays nothing, so the checks of the bonus below are skipped.
            continue;
        }
        // The loop below allows up to 30 s of frames, so an advert that never pays fails the test
        // instead of blocking it.
        EXPECT_TRUE(toasts.empty()) << c.what;
        // The advert plays out on its own and pays.
        for (int frame = 0; frame < 60 * 30 && !m.cash->activeSelf(); ++frame) screen.world.frames(1);
        EXPECT_TRUE(m.cash->activeSelf()) << c.what;
        EXPECT_TRUE(m.emoji->activeSelf()) << c.what;
        EXPECT_FALSE(m.videoPanel->activeSelf()) << c.what;
        screen.world.run(1.05);
        EXPECT_FALSE(m.cash->activeSelf()) << c.what << ": the bonus shows for a second";
    }
}

// Wins one level after another through the win panel, as the screen's buttons do.
void winToThePanel(PuzzleScreen& screen) {
    screen.manager->LevelComplete();
    screen.world.run(GameManager_Nuts::kGiftDelay + GameManager_Nuts::kGiftTime + 0.2);
    ASSERT_TRUE(screen.shown(screen.manager->WinPanel));
}

TEST(GameManager_Nuts, TheBonusNamesItsMultiplierAndTheNextWinPanelOpensClean) {
    RuntimeOptions options;
    options.reachable = true;
    PuzzleScreen screen(false, {}, true, options);
    GameManager_Nuts& m = *screen.manager;
    AdMediation& ads = screen.world->service<AdMediation>();
    screen.world.run(9);  // past the first app-open advert
    screen.play();
    winToThePanel(screen);
    screen.world.run(5.5);  // the win panel's interstitial
    ASSERT_FALSE(ads.showing());
    const Ref<GuageMeter> gauge = m.videoPanel->getComponentInChildren<GuageMeter>();
    ASSERT_TRUE(gauge);
    gauge->CalculateReward();
    m.WatchVideoGetReward();
    ASSERT_TRUE(ads.showing()) << "the bonus video plays";
    for (int frame = 0; frame < 60 * 30 && !m.cash->activeSelf(); ++frame) screen.world.frames(1);
    ASSERT_TRUE(m.cash->activeSelf());
    ASSERT_GE(gauge->multiple, 2);
    EXPECT_EQ(m.cashTxt->text, "BONUS " + std::to_string(gauge->multiple) + "X!");
    screen.world.run(1.05);
    EXPECT_FALSE(m.cash->activeSelf());
    EXPECT_TRUE(m.emoji->activeSelf()) << "the smile stays while this panel does";

    m.NextLevel();
    screen.world.run(GameManager_Nuts::kLoadingTime + 0.1);
    winToThePanel(screen);
    EXPECT_TRUE(screen.shown(m.videoPanel)) << "a fresh offer";
    EXPECT_FALSE(m.emoji->activeSelf()) << "nothing of the last bonus covers the gauge";
    EXPECT_FALSE(m.cash->activeSelf());
    const Ref<coinReward> burst = m.videoPanel->getComponentInChildren<coinReward>();
    ASSERT_TRUE(burst);
    screen.world.run(2.8);
    for (GameObject* coin : burst->pileOfCoins->transform().children())
        EXPECT_NEAR(coin->transform().localScale().x, 0, 1e-6) << coin->name() << " has cleared";
}

TEST(GameManager_Nuts, ABonusEarnedUnderAnAdvertShowsWhenTheAdvertCloses) {
    RuntimeOptions options;
    options.reachable = true;
    PuzzleScreen screen(false, {}, true, options);
    GameManager_Nuts& m = *screen.manager;
    AdMediation& ads = screen.world->service<AdMediation>();
    screen.world.run(2.2);
    ASSERT_TRUE(ads.showing()) << "the first app-open advert, from 2 s to 7 s";
    m.videoPanel->setActive(true);
    m.GiveReward();
    screen.world.run(4);
    EXPECT_FALSE(m.cash->activeSelf()) << "its second would pass unseen";
    EXPECT_TRUE(m.videoPanel->activeSelf());
    screen.world.run(1);
    ASSERT_FALSE(ads.showing());
    EXPECT_TRUE(m.cash->activeSelf());
    EXPECT_FALSE(m.videoPanel->activeSelf());
    screen.world.run(1.05);
    EXPECT_FALSE(m.cash->activeSelf());
}

TEST(GameManager_Nuts, TheRestartVideoToastsWithoutChangingTheScreen) {
    RuntimeOptions options;
    // Being offline makes the offer fail at once, with no advert to wait for.
    options.reachable = false;
    PuzzleScreen screen(false, {}, true, options);
    screen.play();
    const Ref<Player> before = screen.player();
    screen.manager->WatchVideoResetLevel();
    screen.world.frames(1);
    ASSERT_EQ(screen.world->service<ToastService>().shown().size(), 1u);
    EXPECT_EQ(screen.world->service<ToastService>().shown()[0].text, "NO INTERNET CONNECTION!");
    // The level in play must survive the failed offer: the same player object means that the stage
    // was not reloaded.
    EXPECT_EQ(screen.player(), before);
    EXPECT_TRUE(screen.shown(screen.manager->InGameScr));
}

// Saved values come from a file anyone can edit: the counters stop at the int limits, where they used
// to wrap round.
TEST(GameManager_Nuts, CountersOnSavedValuesStopAtTheIntLimits) {
    static constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    struct Case {
        const char* what;
        std::vector<std::pair<const SettingKey*, int>> saved;
        std::function<void(PuzzleScreen&)> act;
        std::function<void(PuzzleScreen&)> check;
    };
    const Case cases[] = {
        {"levels passed, and their label", {{&keys::LevelNo, kMax}},
         [](PuzzleScreen& s) {
             s.manager->LevelComplete();
             s.world.run(4.2);
             s.manager->NextLevel();
         },
         [](PuzzleScreen& s) {
             EXPECT_EQ(s.setting(keys::LevelNo), kMax);
             EXPECT_EQ(s.manager->levelText->text, "LEVEL 2147483647");
         }},
        {"the series key: a skip at the limit starts the cycle over", {},
         [](PuzzleScreen& s) {
             writeSetting(s.world.runtime(), keys::Level, kMax);
             s.manager->SkipLevel();
         },
         [](PuzzleScreen& s) { EXPECT_EQ(s.setting(keys::Level), 2); }},
        {"a retry at the bottom", {{&keys::Level, kMin}, {&keys::LevelNo, kMin}},
         [](PuzzleScreen& s) { s.manager->RetryGame(); },
         [](PuzzleScreen& s) {
             EXPECT_EQ(s.setting(keys::Level), kMin);
             EXPECT_EQ(s.setting(keys::LevelNo), kMin);
             EXPECT_EQ(s.manager->levelText->text, "LEVEL -2147483647");
         }},
        {"the nut style", {{&keys::NutNo, kMax}, {&keys::LevelNo, 5}}, [](PuzzleScreen&) {},
         [](PuzzleScreen& s) { EXPECT_EQ(s.setting(keys::NutNo), 0); }},
        {"the template of a key at the limit, with no cycle to reset it", {},
         [](PuzzleScreen& s) {
             s.manager->total = 0;
             writeSetting(s.world.runtime(), keys::Level, kMax);
             s.manager->RestartGame();
         },
         [](PuzzleScreen& s) {
             EXPECT_TRUE(s.world->log().contains("No level template at Levels/Level 2147483647"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PuzzleScreen screen(false, c.saved);
        c.act(screen);
        screen.world.frames(1);
        c.check(screen);
    }
}

}  // namespace
}  // namespace cardgame::testing
