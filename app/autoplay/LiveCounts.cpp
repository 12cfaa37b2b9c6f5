#include "autoplay/LiveCounts.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "platform/audio/AudioService.h"
#include "platform/audio/RecorderAudioBackend.h"
#include "platform/core/ResidentMemory.h"
#include "platform/nav/Navigation.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame::autoplay {

LiveCounts LiveCounts::of(Runtime& runtime) {
    LiveCounts c;
    c.time = runtime.clock().time();
    for (GameObject* object : runtime.sceneObjects(true)) {
        ++c.objects;
        for (const auto& component : object->components()) {
            ++c.components;
            ++c.componentsByType[component->typeInfo().name];
        }
    }
    c.handles = runtime.handles().liveCount();
    // Looked up, never made: a count must not bring a service into the run.
    if (const auto* tweens = runtime.findService<TweenEngine>()) c.tweens = tweens->activeCount();
    c.delayedCalls = runtime.scheduler().pendingCount();
    c.routines = runtime.scheduler().routineCount();
    if (const auto* physics = runtime.findService<PhysicsWorld>()) c.bodies = physics->bodyCount();
    if (const auto* navigation = runtime.findService<Navigation>()) c.agents = navigation->agentCount();
    c.logLines = runtime.log().size();
    if (auto* audio = runtime.findService<AudioService>())
        if (const auto* recorder = audio->recorder()) c.cues = recorder->plays().size();
    c.residentKiB = ResidentMemory::ofThisProcess().nowKb;
    return c;
}

std::string LiveCounts::line(int topTypes) const {
    std::vector<std::pair<std::string, size_t>> types(componentsByType.begin(), componentsByType.end());
    std::stable_sort(types.begin(), types.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    std::ostringstream out;
    out << "t=" << static_cast<long>(time) << "s objects=" << objects << " components=" << components << " (";
    for (int i = 0; i < topTypes && i < static_cast<int>(types.size()); ++i)
        out << (i ? ", " : "") << types[static_cast<size_t>(i)].first << ' ' << types[static_cast<size_t>(i)].second;
    out << ") handles=" << handles << " tweens=" << tweens << " delayed=" << delayedCalls << " routines=" << routines
        << " bodies=" << bodies << " agents=" << agents << " log=" << logLines << " cues=" << cues
        << " rss=" << residentKiB << "KiB";
    return out.str();
}

}  // namespace cardgame::autoplay
