#include "platform/services/UtcClock.h"

#include <cmath>

#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {
std::chrono::microseconds virtualElapsed(Runtime& runtime) {
    return std::chrono::microseconds(std::llround(runtime.clock().realTime() * 1e6));
}
}  // namespace

// The clock may be made after the run began: its start is when the run began.
UtcClock::UtcClock(Runtime& runtime)
    : runtime_(runtime),
      start_(std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now()) -
             virtualElapsed(runtime)),
      wallClock_(!runtime.options().headless) {}

UtcClock::TimePoint UtcClock::now() const {
    if (wallClock_)
        return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
    return start_ + virtualElapsed(runtime_);
}

}  // namespace cardgame
