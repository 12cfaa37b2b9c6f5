#include "platform/client/LaunchTimes.h"

#include <cstdio>

namespace cardgame::client {

std::string LaunchTimes::summary() const {
    if (!framePresented()) return "no frame was presented";
    auto ms = [this](Clock::time_point at) {
        return std::chrono::duration<double, std::milli>(at - launched_).count();
    };
    char line[160];
    std::snprintf(line, sizeof line,
                  "first frame presented %.1f ms after launch (window ready at %.1f ms, scene loaded at %.1f ms)",
                  ms(frame_), ms(window_), ms(scene_));
    return line;
}

}  // namespace cardgame::client
