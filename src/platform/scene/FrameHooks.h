#pragma once

#include <deque>
#include <functional>

namespace cardgame {

// Points of the frame where runtime services plug in (see Frame.cpp for the whole order).
enum class FramePhase {
    Input,        // sample the frame's input; taps go to the UI, then along the camera ray
    PhysicsStep,  // once per fixed step, after the components' fixedUpdate
    AfterUpdate,  // after the components' update: navigation crowd, animators
    Tweens,       // after delayed calls and routines
    EndOfFrame,   // after deferred destroys and scene loads: settings commit
};

class FrameHooks {
  public:
    void add(FramePhase phase, std::function<void()> hook) { hooks_.push_back({phase, std::move(hook)}); }
    void run(FramePhase phase) const {
        for (size_t i = 0; i < hooks_.size(); ++i)
            if (hooks_[i].phase == phase) hooks_[i].fn();
    }

  private:
    struct Hook {
        FramePhase phase;
        std::function<void()> fn;
    };
    std::deque<Hook> hooks_;  // a hook may add hooks; a deque keeps the running one in place
};

}  // namespace cardgame
