#pragma once

#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/RecorderAudioBackend.h"

namespace cardgame {

class AudioSource;
struct AudioClip;
class Runtime;

// The run's sound output: the backend every source plays through, and the global mute (an advert
// silences the game while it shows). A run starts with the recorder; the client installs its own
// backend before the first scene loads.
class AudioService {
  public:
    explicit AudioService(Runtime& runtime);
    ~AudioService();
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    AudioBackend& backend() { return *backend_; }
    // The recorder, while it is the backend; null once another is installed.
    RecorderAudioBackend* recorder() { return dynamic_cast<RecorderAudioBackend*>(backend_.get()); }
    // Takes over sound output; the new backend gets the global mute at once. Voices started on the
    // old one end with it.
    void setBackend(std::unique_ptr<AudioBackend> backend);

    bool muted() const { return muted_; }
    void setMuted(bool muted);

    // ---- used by AudioSource ----
    VoiceId play(const AudioSource& source, const AudioClip& clip, float volume, bool loop, bool oneShot);
    void stop(VoiceId voice) { backend_->stop(voice); }
    void setVolume(VoiceId voice, float volume, bool muted) { backend_->setVolume(voice, volume, muted); }

  private:
    Runtime& runtime_;
    std::unique_ptr<AudioBackend> backend_;
    bool muted_ = false;
    VoiceId nextVoice_ = 1;
};

}  // namespace cardgame
