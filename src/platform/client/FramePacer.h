#pragma once

#include <chrono>
#include <vector>

namespace cardgame::client {

// Keeps the frame rate at a cap by sleeping away what is left of each frame's share of the second.
//
// With vsync asked for, the swap itself should wait for the display; but some drivers accept the
// request and do not wait (a virtual display has no refresh to wait for), and then a still menu
// would burn whole cores. So the pacer first watches how long frames take: when they come faster
// than the display's refresh, it starts sleeping; when the swap does wait, it never does, since a
// sleep and a vsync at the same rate beat against each other and halve the rate now and then.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // The frames watched before judging whether the swap waits for the display.
    static constexpr int kJudgedFrames = 30;

    // `fps` 0 leaves the rate free. `swapWaits`: vsync was asked for, so sleeping starts only once
    // frames are seen to come faster than `fps`; otherwise it starts at once.
    FramePacer(double fps, bool swapWaits);

    // Called as each frame ends, after the swap; returns how long to sleep before the next.
    Clock::duration frameEnded(Clock::time_point now);

    bool sleeping() const { return sleeping_; }
    double fps() const { return fps_; }

  private:
    double fps_;
    Clock::duration period_{};
    bool sleeping_ = false;
    bool judging_ = false;
    std::vector<Clock::duration> intervals_;
    Clock::time_point last_{};
    bool started_ = false;
    Clock::time_point deadline_{};
};

}  // namespace cardgame::client
