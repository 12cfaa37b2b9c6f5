#include "platform/client/FramePacer.h"

#include <algorithm>

namespace cardgame::client {

namespace {
// Frames this much shorter than the period mean the swap did not wait for the display.
constexpr double kTooFast = 0.8;
}  // namespace

FramePacer::FramePacer(double fps, bool swapWaits) : fps_(std::max(0.0, fps)) {
    if (fps_ <= 0) return;
    period_ = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
    judging_ = swapWaits;
    sleeping_ = !swapWaits;
}

FramePacer::Clock::duration FramePacer::frameEnded(Clock::time_point now) {
    if (period_ == Clock::duration::zero()) return {};
    if (judging_) {
        if (started_) intervals_.push_back(now - last_);
        started_ = true;
        last_ = now;
        if (static_cast<int>(intervals_.size()) < kJudgedFrames) return {};
        // The median, so the slow first frames (shaders compiling, a scene loading) do not decide.
        std::nth_element(intervals_.begin(), intervals_.begin() + kJudgedFrames / 2, intervals_.end());
        const auto median = intervals_[kJudgedFrames / 2];
        judging_ = false;
        intervals_ = {};
        sleeping_ = std::chrono::duration<double>(median).count() <
                    kTooFast * std::chrono::duration<double>(period_).count();
        if (!sleeping_) return {};
        deadline_ = now + period_;
        return {};
    }
    if (!sleeping_) return {};
    if (deadline_ == Clock::time_point{}) deadline_ = now;
    if (now < deadline_) {
        const auto wait = deadline_ - now;
        deadline_ += period_;
        return wait;
    }
    // A frame that ran late is made up by the next ones; one more than a period late starts over,
    // rather than rushing frames out to catch up.
    deadline_ = now - deadline_ > period_ ? now + period_ : deadline_ + period_;
    return {};
}

}  // namespace cardgame::client
