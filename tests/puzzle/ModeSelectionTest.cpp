/*
 * Drives the mode selection screen in a world with its own scene list. Choosing a series must swap
 * the main panel for the loading panel, fill its bar and then change scene, and the sound setting
 * must silence both music and click. Selection stores that setting before it loads the scene, so
 * the screen starts with it in place.
 */
#include "puzzle/ModeSelection.h"

#include <gtest/gtest.h>

#include "core/Prefs.h"
#include "platform/audio/AudioService.h"
#include "scenes/ModeSelectionScene.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// The mode selection screen in a scene list of its own: the three series at 2, 3 and 4.
struct Selection {
    World world;
    Ref<ModeSelection> selection;

    explicit Selection(int soundOff = 0) {
        // A stored 1 means muted here, whatever the key's name suggests: with 1 the music volume
        // is expected to be 0.
        writeSetting(world.runtime(), keys::CanPlaySounds, soundOff);
        SceneList& scenes = world->sceneList();
        // Empty builders are enough for the series scenes, because the tests only look at the
        // scene index after the change.
        for (int index : {2, 3, 4}) scenes.add(index, "Series", [](Runtime&) {});
        scenes.add(7, "ModeSelection", buildModeSelectionScene);
        world->loadSceneNow(7);
        world.frames(1);
        selection = world->findObjectOfType<ModeSelection>();
    }
};

TEST(ModeSelection, EachSeriesLoadsItsSceneBehindATwoSecondBar) {
    struct Case {
        void (ModeSelection::*load)();
        int scene;
    };
    const Case cases[] = {{&ModeSelection::LoadNutsScene, 2},
                          {&ModeSelection::LoadScrewScene, 3},
                          {&ModeSelection::LoadCubeScene, 4}};
    for (const auto& c : cases) {
        Selection s;
        ModeSelection& m = *s.selection;
        (m.*c.load)();
        EXPECT_TRUE(m.LoadingPanel->activeSelf());
        EXPECT_FALSE(m.MainPanel->activeSelf());
        // The checks at 1.0, 1.95 and 2.05 seconds bracket the two-second wait: a partly filled
        // bar, then still scene 7, then the chosen scene.
        s.world.run(1.0);
        EXPECT_GT(m.fill_Img->fillAmount(), 0.3f);
        EXPECT_LT(m.fill_Img->fillAmount(), 1.0f);
        s.world.run(0.95);
        EXPECT_EQ(s.world->sceneIndex(), 7);
        s.world.run(0.1);
        EXPECT_EQ(s.world->sceneIndex(), c.scene);
    }
}

TEST(ModeSelection, TheSoundSwitchMutesTheMusicAndTheClick) {
    for (int off : {0, 1}) {
        Selection s(off);
        ModeSelection& m = *s.selection;
        EXPECT_EQ(m.MusicAudioSource, s.selection->getComponent<AudioSource>());
        EXPECT_EQ(m.MusicAudioSource->volume(), off ? 0.0f : 1.0f);
        auto& recorder = *s.world->service<AudioService>().recorder();
        // Drops whatever was recorded while the scene started, so that only the click is counted.
        recorder.clear();
        m.PlayBtnSound();
        EXPECT_EQ(recorder.sourceCount("BtnClick"), off ? 0 : 1);
    }
}

}  // namespace
}  // namespace cardgame::testing
