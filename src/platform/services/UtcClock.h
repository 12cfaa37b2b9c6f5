#pragma once

#include <chrono>

namespace cardgame {

class Runtime;

// The UTC date-time the services and the ad manager read. Windowed runs read the system clock;
// headless runs read the system time at the start of the run advanced by the run's virtual real
// clock, so a script's `run 31` is 31 seconds of UTC time as well and tests can hit a boundary
// exactly. Whole microseconds, so the sum of many 1/60 s frames lands on the second it should.
class UtcClock {
  public:
    using TimePoint = std::chrono::sys_time<std::chrono::microseconds>;

    explicit UtcClock(Runtime& runtime);

    TimePoint now() const;
    // From now on the windowed run reads as a headless one does, so a recording of it replays to the
    // same times (time in the background, when no frames run, does not count).
    void followRunClock() { wallClock_ = false; }

  private:
    Runtime& runtime_;
    TimePoint start_;
    bool wallClock_;
};

}  // namespace cardgame
