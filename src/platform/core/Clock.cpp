/*
 * Adds one frame to both times; a stall of 2 s counts as 1/3 s.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace cardgame {

void Clock::advance(double realDelta) {
    realDelta_ = std::clamp(realDelta, 0.0, kMaxDelta);
    realTime_ += realDelta_;
    deltaTime_ = realDelta_ * timeScale_;
    time_ += deltaTime_;
    ++frames_;
}

}  // namespace cardgame
