/*
 * Appends plays and stops to two lists and answers counts by scanning the plays. The global mute
 * is copied into each record as it starts, so a later change leaves earlier records alone; clear
 * empties the lists but keeps the mute.
 */
#include "platform/audio/RecorderAudioBackend.h"

#include <algorithm>

namespace cardgame {
namespace {

bool sourceMatches(std::string_view path, std::string_view nameOrPath) {
    if (path == nameOrPath) return true;
    // The slash makes the match cover whole names: "Coin" finds "Table/Coin" but not
    // "Table/GoldCoin".
    return path.size() > nameOrPath.size() && path.ends_with(nameOrPath) &&
           path[path.size() - nameOrPath.size() - 1] == '/';
}

}  // namespace

void RecorderAudioBackend::play(VoiceId voice, const AudioPlay& play) {
    Record record;
    static_cast<AudioPlay&>(record) = play;
    record.voice = voice;
    record.globallyMuted = globallyMuted_;
    plays_.push_back(std::move(record));
}

void RecorderAudioBackend::stop(VoiceId voice) {
    stops_.push_back(voice);
}

int RecorderAudioBackend::clipCount(std::string_view clip) const {
    return static_cast<int>(
        std::count_if(plays_.begin(), plays_.end(), [&](const Record& r) { return r.clip == clip; }));
}

int RecorderAudioBackend::sourceCount(std::string_view nameOrPath) const {
    return static_cast<int>(std::count_if(
        plays_.begin(), plays_.end(), [&](const Record& r) { return sourceMatches(r.source, nameOrPath); }));
}

void RecorderAudioBackend::clear() {
    plays_.clear();
    stops_.clear();
}

}  // namespace cardgame
