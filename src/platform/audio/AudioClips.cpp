/*
 * Stores clips in a map under their own names, with add checking its input first. Of the lookups,
 * find returns a copy or nothing, while get returns a reference or throws.
 */
#include "platform/audio/AudioClips.h"

#include <stdexcept>

namespace cardgame {

const AudioClip& AudioClips::add(std::string name, double length) {
    if (name.empty()) throw std::invalid_argument("an audio clip needs a name");
    // The negated test also refuses NaN.
    if (!(length >= 0)) throw std::invalid_argument("audio clip \"" + name + "\" has a negative length");
    // The map copies the name as its key, so the string can be moved into the clip afterwards.
    // Later additions leave the returned reference valid.
    AudioClip& clip = clips_[name];
    clip = {std::move(name), length};
    return clip;
}

std::optional<AudioClip> AudioClips::find(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) return std::nullopt;
    return it->second;
}

const AudioClip& AudioClips::get(std::string_view name) const {
    auto it = clips_.find(name);
    if (it == clips_.end()) throw std::out_of_range("no audio clip named \"" + std::string(name) + "\"");
    return it->second;
}

std::vector<std::string> AudioClips::names() const {
    std::vector<std::string> out;
    for (const auto& [name, clip] : clips_) out.push_back(name);
    return out;
}

}  // namespace cardgame
