#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace cardgame::client {

// Plays every clip through SDL's audio device, synthesised from its name (see ClipSynth). Voices mix
// on SDL's audio thread; the frame thread starts, stops and turns them up or down under the device
// lock.
class SdlAudioBackend : public AudioBackend {
  public:
    static constexpr int kSampleRate = 48000;

    // Null (and a line on stderr) when there is no audio device; the game then stays on the recorder.
    static std::unique_ptr<SdlAudioBackend> open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void play(VoiceId voice, const AudioPlay& play) override;
    void stop(VoiceId voice) override;
    void setVolume(VoiceId voice, float volume, bool muted) override;
    void setGlobalMute(bool muted) override;

    // Voices still sounding.
    size_t voiceCount() const;
    // The application in the background: the device stops and voices wait where they are.
    void setPaused(bool paused);

  private:
    // A clip's samples, kept in 16 bits: half the memory of the synthesiser's floats, and as fine as
    // the device plays.
    using Samples = std::vector<int16_t>;
    struct Voice {
        VoiceId id;
        std::shared_ptr<const Samples> samples;
        size_t position = 0;
        float volume = 1;
        bool muted = false;
        bool loop = false;
    };

    explicit SdlAudioBackend(uint32_t device) : device_(device) {}
    static void callback(void* self, uint8_t* stream, int bytes);
    void mix(float* out, int frames);
    std::shared_ptr<const Samples> clip(const std::string& name, double length);

    uint32_t device_;
    std::vector<Voice> voices_;  // guarded by the device lock
    bool globalMute_ = false;    // guarded by the device lock
    std::map<std::pair<std::string, double>, std::shared_ptr<const Samples>> clips_;  // frame thread
};

}  // namespace cardgame::client
