#pragma once

#include <chrono>
#include <string>

namespace cardgame::client {

// How long the way from launch to the first picture took, and its stages: the window with its
// graphics context and fonts, the first scene loaded, and its first frame presented (swapped to the
// window, or for a screenshot finished on the GPU). Times count from `launched`, taken first thing in
// main (what runs before main, the loader with its relocations, takes well under a millisecond).
class LaunchTimes {
  public:
    using Clock = std::chrono::steady_clock;

    explicit LaunchTimes(Clock::time_point launched) : launched_(launched) {}

    void windowReady(Clock::time_point at) { window_ = at; }
    void sceneLoaded(Clock::time_point at) { scene_ = at; }
    // Only the first call counts.
    void framePresented(Clock::time_point at) {
        if (frame_ == Clock::time_point{}) frame_ = at;
    }
    bool framePresented() const { return frame_ != Clock::time_point{}; }

    // "first frame presented 212.4 ms after launch (window ready at 48.1 ms, scene loaded at 130.9 ms)"
    std::string summary() const;

  private:
    Clock::time_point launched_, window_, scene_, frame_;
};

}  // namespace cardgame::client
