/*
 * Tests single audio sources through what the recorder backend keeps: plays with their times, path
 * and flags, and the voices that were stopped. Fixture supplies the world, two clips of 0.25 s and
 * 30 s, and a helper for adding sources. Real time decides when a sound ends, while the object's
 * active state and the source's enabled state decide whether it may sound.
 */
#include <gtest/gtest.h>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// The world comes first because the members after it are taken from its services as they
// initialise.
struct Fixture {
    World world;
    AudioClips& clips = world->service<AudioClips>();
    AudioClip click = clips.add("Click", 0.25);
    AudioClip music = clips.add("Music", 30);
    RecorderAudioBackend& recorder = *world->service<AudioService>().recorder();

    // A parent becomes part of the source's recorded path, as in "Managers/BtnClickFx".
    AudioSource& source(const std::string& name, const AudioClip& clip, GameObject* parent = nullptr) {
        auto& s = world.object(name, parent).addComponent<AudioSource>(clip);
        return s;
    }
};

TEST(AudioSource, RecorderKeepsEveryPlayWithItsTimesSourceAndClip) {
    Fixture f;
    GameObject& managers = f.world.object("Managers");
    AudioSource& fx = f.source("BtnClickFx", f.click, &managers);
    f.world.run(0.5);
    f.world->clock().setTimeScale(0.5);
    f.world.frames(3);
    fx.play();
    fx.playOneShot(f.music, 0.5f);

    const auto& plays = f.recorder.plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].clip, "Click");
    EXPECT_EQ(plays[0].source, "Managers/BtnClickFx");
    EXPECT_DOUBLE_EQ(plays[0].realTime, f.world->clock().realTime());
    EXPECT_DOUBLE_EQ(plays[0].gameTime, f.world->clock().time());
    // Both clocks agree up to the change of scale. The three frames after it add 3 / 60 s of real
    // time but 1.5 / 60 s of game time, which leaves the difference checked here.
    EXPECT_NEAR(plays[0].realTime - plays[0].gameTime, 1.5 / 60, 1e-9) << "game time ran at half speed";
    EXPECT_EQ(plays[0].frame, f.world->clock().frameCount());
    EXPECT_FALSE(plays[0].oneShot);
    EXPECT_TRUE(plays[1].oneShot);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.5f);
    EXPECT_EQ(f.recorder.clipCount("Click"), 1);
    // Both the clip play and the one-shot count for the source, though they used different clips.
    // A bare name or a longer path finds it.
    EXPECT_EQ(f.recorder.sourceCount("BtnClickFx"), 2);
    EXPECT_EQ(f.recorder.sourceCount("Managers/BtnClickFx"), 2);
    EXPECT_EQ(f.recorder.sourceCount("ClickFx"), 0) << "names match whole path segments";

    f.recorder.clear();
    EXPECT_TRUE(f.recorder.plays().empty());
    AudioSource& empty = f.source("NoClip", AudioClip{});
    empty.play();
    EXPECT_TRUE(f.recorder.plays().empty()) << "a source without a clip plays nothing";
}

TEST(AudioSource, PlaysForItsClipsLengthInRealTime) {
    Fixture f;
    AudioSource& fx = f.source("Fx", f.click);
    f.world->clock().setTimeScale(0);  // sound goes on while the game is frozen
    fx.play();
    // The clip lasts 0.25 s, so it is still heard at 0.2 s and over at 0.3 s, although game time
    // has not moved.
    f.world.run(0.2);
    EXPECT_TRUE(fx.isPlaying());
    f.world.run(0.1);
    EXPECT_FALSE(fx.isPlaying());

    fx.setLoop(true);
    fx.play();
    f.world.run(10);
    EXPECT_TRUE(fx.isPlaying());
    fx.play();  // starts over: the looping voice is stopped first
    ASSERT_EQ(f.recorder.stops().size(), 1u);
    // Voices are matched by play order: 0 is the first click, 1 the loop and 2 its restart. The
    // first click ran out by itself and left no stop, so the loop's is the first one recorded.
    EXPECT_EQ(f.recorder.stops()[0], f.recorder.plays()[1].voice);
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
    EXPECT_EQ(f.recorder.stops().back(), f.recorder.plays()[2].voice);

    // A one-shot keeps the source playing until it ends, and stop ends it.
    fx.setLoop(false);
    fx.playOneShot(f.music);
    f.world.run(1);
    // After 1 s the source's own 0.25 s clip would be over; the 30 s one-shot is what keeps it
    // playing.
    EXPECT_TRUE(fx.isPlaying());
    fx.stop();
    EXPECT_FALSE(fx.isPlaying());
}

TEST(AudioSource, EnabledActiveSourcesPlayAndPlayOnAwakeFollowsActivation) {
    Fixture f;
    AudioSource& fx = f.source("Fx", f.click);
    fx.setEnabled(false);
    fx.play();
    EXPECT_TRUE(f.recorder.plays().empty());
    EXPECT_TRUE(f.world->log().contains("Cannot play a disabled audio source: Fx"));

    GameObject& ambient = f.world.object("BirdsFx");
    // Made inactive before the source is added, so playOnAwake and loop can be set before the
    // first activation acts on them.
    ambient.setActive(false);
    AudioSource& birds = ambient.addComponent<AudioSource>(f.music);
    birds.playOnAwake = true;
    birds.setLoop(true);
    EXPECT_TRUE(f.recorder.plays().empty());

    ambient.setActive(true);
    EXPECT_EQ(f.recorder.clipCount("Music"), 1);
    EXPECT_TRUE(birds.isPlaying());
    ambient.setActive(false);
    EXPECT_FALSE(birds.isPlaying());
    // Deactivating stops the looping voice, and the next activation starts a new one, which brings
    // the play count to 2.
    EXPECT_EQ(f.recorder.stops().size(), 1u);
    ambient.setActive(true);
    EXPECT_EQ(f.recorder.clipCount("Music"), 2);

    // A copy gets the settings but is not playing what the original plays.
    ambient.setActive(false);
    GameObject& original = f.world->createTemplate("Speaker");
    AudioSource& templ = original.addComponent<AudioSource>(f.click);
    // 1.5 is beyond the range and is held at 1.0, the value the copy then shows.
    templ.setVolume(1.5f);
    templ.setMute(true);
    GameObject& copy = f.world->instantiate(original);
    AudioSource& copied = *copy.getComponent<AudioSource>();
    EXPECT_EQ(copied.clip(), f.click);
    EXPECT_FLOAT_EQ(copied.volume(), 1.0f) << "volume is kept within [0, 1]";
    EXPECT_TRUE(copied.mute());
    EXPECT_FALSE(copied.isPlaying());
    copied.play();
    // A source's own mute does not prevent the play: it is recorded, flagged as muted and not
    // audible.
    EXPECT_TRUE(f.recorder.plays().back().muted);
    EXPECT_FALSE(f.recorder.plays().back().audible());
}

}  // namespace
}  // namespace cardgame::testing
