#pragma once

#include <optional>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// Plays clips from its object. Sound runs on real time: a clip that is not looping is playing for its
// length after it starts, whatever the time scale. Only an enabled source on an active object plays;
// disabling it (or deactivating or destroying its object) stops it, and with playOnAwake it starts its
// clip again whenever it is enabled.
class AudioSource : public Component {
  public:
    bool playOnAwake = false;

    AudioSource() = default;
    explicit AudioSource(AudioClip clip) : clip_(std::move(clip)) {}
    // A copy from a template has the settings, not what the original is playing.
    AudioSource(const AudioSource& other);

    static void describe(TypeBuilder<AudioSource>& t);

    const AudioClip& clip() const { return clip_; }
    // What the source was playing from its old clip stops; its one-shots go on.
    void setClip(AudioClip clip);
    float volume() const { return volume_; }
    // Kept within [0, 1]; reaches what is playing at once.
    void setVolume(float volume);
    bool mute() const { return mute_; }
    void setMute(bool mute);
    bool loop() const { return loop_; }
    // Takes effect from the next play.
    void setLoop(bool loop) { loop_ = loop; }

    // Starts the clip from its beginning, ending what the source was playing from it.
    void play();
    // Ends the clip and every one-shot.
    void stop();
    // Plays a clip over whatever is playing, at the source's volume times `volumeScale`.
    void playOneShot(const AudioClip& clip, float volumeScale = 1.0f);
    bool isPlaying() const;

    // Named operations for buttons, scene events and scripts.
    void Play() { play(); }
    void Stop() { stop(); }
    void SetVolume(float volume) { setVolume(volume); }
    void SetMute(bool mute) { setMute(mute); }

    void onEnable() override;
    void onDisable() override;

  private:
    struct Voice {
        VoiceId id;
        double endsAt;  // real time; looping voices never end
        bool loop;
        float scale;
    };

    bool canPlay(const AudioClip& clip);
    bool live(const Voice& voice) const;
    void prune();
    void stopVoice(const Voice& voice);

    AudioClip clip_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    std::optional<Voice> main_;
    std::vector<Voice> oneShots_;
};

}  // namespace cardgame
