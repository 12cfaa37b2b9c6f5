/*
 * Tests the audio service's global mute, including its hand-over to a replaced backend, and the
 * clip library's lookup by name. The recorder backend shows what was played until a small test
 * backend takes its place.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A backend that keeps only what the service told it last.
struct LastCallBackend : AudioBackend {
    int plays = 0;
    bool globalMute = false;
    // Starts outside the volume range, so a real volume shows that a call arrived. Both play and
    // setVolume write it.
    float lastVolume = -1;
    void play(VoiceId, const AudioPlay& p) override {
        ++plays;
        lastVolume = p.volume;
    }
    void stop(VoiceId) override {}
    void setVolume(VoiceId, float volume, bool) override { lastVolume = volume; }
    void setGlobalMute(bool muted) override { globalMute = muted; }
};

TEST(AudioService, GlobalMuteSilencesPlaysAndPassesToANewBackend) {
    World world;
    AudioService& audio = world->service<AudioService>();
    const AudioClip& click = world->service<AudioClips>().add("Click", 0.1);
    AudioSource& fx = world.object("Fx").addComponent<AudioSource>(click);

    audio.setMuted(true);  // an advert is showing
    fx.play();
    audio.setMuted(false);
    fx.play();
    const auto& plays = audio.recorder()->plays();
    ASSERT_EQ(plays.size(), 2u);
    // A muted play is still recorded. Whether it was audible is fixed when it starts, so lifting
    // the mute afterwards does not change the first entry.
    EXPECT_FALSE(plays[0].audible());
    EXPECT_TRUE(plays[1].audible());
    EXPECT_NE(plays[0].voice, plays[1].voice);

    audio.setMuted(true);
    auto speakers = std::make_unique<LastCallBackend>();
    // The reference is taken before the move; the service then owns the backend, which stays at
    // the same address.
    LastCallBackend& out = *speakers;
    audio.setBackend(std::move(speakers));
    EXPECT_EQ(audio.recorder(), nullptr);
    EXPECT_TRUE(out.globalMute);
    fx.setLoop(true);
    fx.play();
    fx.setVolume(0.25f);  // reaches the playing voice
    // The volume change goes to the voice already playing and does not start a second one.
    EXPECT_EQ(out.plays, 1);
    EXPECT_FLOAT_EQ(out.lastVolume, 0.25f);
}

TEST(AudioClips, LibraryFindsClipsByNameAndRefusesUnknownOnes) {
    World world;
    AudioClips& clips = world->service<AudioClips>();
    clips.add("Confetti", 1.5);
    EXPECT_DOUBLE_EQ(clips.get("Confetti").length, 1.5);
    // Adding a name again replaces its clip, so the length goes from 1.5 to 2.0.
    clips.add("Confetti", 2.0);
    EXPECT_DOUBLE_EQ(clips.find("Confetti")->length, 2.0);
    // find reports an unknown name with an empty result, while get throws and puts the name in its
    // message.
    EXPECT_FALSE(clips.find("Nope"));
    try {
        clips.get("Nope");
        FAIL() << "an unknown clip was found";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("\"Nope\""), std::string::npos);
    }
    EXPECT_THROW(clips.add("", 1), std::invalid_argument);
    EXPECT_THROW(clips.add("Bad", -1), std::invalid_argument);
}

}  // namespace
}  // namespace cardgame::testing
