#pragma once

#include <cstdint>
#include <string>

namespace cardgame {

// One sound started by a source. The service numbers voices; a backend lets a voice that is not
// looping go when its clip ends, and ignores calls for voices it no longer has.
using VoiceId = uint64_t;

struct AudioPlay {
    std::string clip;
    double clipLength = 0;  // seconds
    std::string source;     // path of the source's object ("Managers/GameManager/BtnClickFx")
    float volume = 1;       // the source's volume, times the scale of a one-shot
    bool muted = false;     // the source's own mute; the global mute is separate
    bool loop = false;
    bool oneShot = false;
    double gameTime = 0;
    double realTime = 0;
    uint64_t frame = 0;
};

// Where sound goes: the recorder in headless runs, the speakers in the client.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    virtual void play(VoiceId voice, const AudioPlay& play) = 0;
    virtual void stop(VoiceId voice) = 0;
    // The source's volume or mute changed while the voice plays.
    virtual void setVolume(VoiceId voice, float volume, bool muted) = 0;
    // Silences every voice, playing or to come, while set.
    virtual void setGlobalMute(bool muted) = 0;
};

}  // namespace cardgame
