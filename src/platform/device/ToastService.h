#pragma once

#include <string>
#include <vector>

namespace cardgame {

class Runtime;

// A short text the device shows over the screen for a while. This is the device-level record: every
// toast shown, in order, with when and how long; the client draws the visible ones.
struct Toast {
    std::string text;
    double shownAt = 0;   // real time, seconds
    double duration = 0;  // seconds

    bool visibleAt(double realTime) const { return realTime >= shownAt && realTime < shownAt + duration; }
};

class ToastService {
  public:
    // The length of a short toast on the devices the game was made for.
    static constexpr double kShortDuration = 2.0;

    explicit ToastService(Runtime& runtime) : runtime_(runtime) {}

    void show(std::string text, double duration = kShortDuration);
    const std::vector<Toast>& shown() const { return shown_; }
    // Toasts still on the screen now, oldest first.
    std::vector<Toast> visible() const;
    void clear() { shown_.clear(); }

  private:
    Runtime& runtime_;
    std::vector<Toast> shown_;
};

}  // namespace cardgame
