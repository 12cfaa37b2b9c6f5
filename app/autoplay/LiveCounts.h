#pragma once

#include <map>
#include <string>

#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

// What a run holds at one moment, for a long run to show whether anything piles up: the scene's
// objects and components (by type), the handles in use (templates and parked objects too), tweens,
// delayed calls and routines, physics bodies, navigation agents, the debug log's and the audio
// recorder's kept lines, and the process's resident memory.
struct LiveCounts {
    double time = 0;
    size_t objects = 0;
    size_t components = 0;
    std::map<std::string, size_t> componentsByType;
    size_t handles = 0;
    int tweens = 0;
    size_t delayedCalls = 0;
    size_t routines = 0;
    size_t bodies = 0;
    int agents = 0;
    size_t logLines = 0;
    size_t cues = 0;
    long residentKiB = 0;

    static LiveCounts of(Runtime& runtime);
    // One line: "t=600s objects=... components=... (Text 310, ...) ... rss=...KiB".
    std::string line(int topTypes = 5) const;
};

}  // namespace cardgame::autoplay
