#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace cardgame {

class Runtime;

// The run's clip library: every clip the content names, by name.
class AudioClips {
  public:
    explicit AudioClips(Runtime&) {}

    // Adds a clip, or changes the length of one already there. Names are non-empty and lengths are
    // not negative.
    const AudioClip& add(std::string name, double length);
    bool contains(std::string_view name) const { return clips_.find(name) != clips_.end(); }
    std::optional<AudioClip> find(std::string_view name) const;
    // Throws naming the clip when there is none: content that names a missing sound is malformed.
    const AudioClip& get(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::map<std::string, AudioClip, std::less<>> clips_;
};

}  // namespace cardgame
