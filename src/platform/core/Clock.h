#pragma once

#include <cstdint>

namespace cardgame {

// Game time (scaled by the time scale) and real time (not scaled). The Runtime advances both once per
// frame by the frame's real delta: headless runs pass fixed virtual steps, the client SDL's clock.
class Clock {
public:
    // Longest frame the game ever sees, so a stall does not turn into one huge step.
    static constexpr double kMaxDelta = 1.0 / 3.0;

    void advance(double realDelta);

    double time() const { return time_; }                 // game seconds since start
    double deltaTime() const { return deltaTime_; }       // game seconds of this frame
    double realTime() const { return realTime_; }         // real seconds since start
    double unscaledDeltaTime() const { return realDelta_; }
    uint64_t frameCount() const { return frames_; }

    double timeScale() const { return timeScale_; }
    void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

private:
    double time_ = 0;
    double deltaTime_ = 0;
    double realTime_ = 0;
    double realDelta_ = 0;
    double timeScale_ = 1;
    uint64_t frames_ = 0;
};

}  // namespace cardgame
