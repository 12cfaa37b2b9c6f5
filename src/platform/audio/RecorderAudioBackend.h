#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace cardgame {

// The headless backend: plays nothing and keeps a list of every play, for tests and scripts.
class RecorderAudioBackend : public AudioBackend {
  public:
    struct Record : AudioPlay {
        VoiceId voice = 0;
        bool globallyMuted = false;  // the global mute was on when it started
        bool audible() const { return !muted && !globallyMuted && volume > 0; }
    };

    void play(VoiceId voice, const AudioPlay& play) override;
    void stop(VoiceId voice) override;
    // A record keeps the volume a voice started with; the source knows where it is now.
    void setVolume(VoiceId, float, bool) override {}
    void setGlobalMute(bool muted) override { globallyMuted_ = muted; }

    // Every play since the last clear, in the order they started.
    const std::vector<Record>& plays() const { return plays_; }
    int clipCount(std::string_view clip) const;
    // Plays from a source given by its object's name or its path.
    int sourceCount(std::string_view nameOrPath) const;
    // Voices stopped by their source (not those that ran out).
    const std::vector<VoiceId>& stops() const { return stops_; }
    bool globallyMuted() const { return globallyMuted_; }
    void clear();

  private:
    std::vector<Record> plays_;
    std::vector<VoiceId> stops_;
    bool globallyMuted_ = false;
};

}  // namespace cardgame
