#pragma once

#include <vector>

#include "platform/scene/Ref.h"

namespace cardgame {

class Animator;
class Runtime;

// Steps every enabled animator once per frame, after the components' updates, in the order they were
// enabled, by the frame's game time.
class Animation {
  public:
    explicit Animation(Runtime& runtime);

    void update();
    int animatorCount() const { return static_cast<int>(animators_.size()); }

  private:
    friend class Animator;
    void add(Animator& animator);
    void remove(Animator& animator);

    Runtime& runtime_;
    std::vector<Ref<Animator>> animators_;
};

}  // namespace cardgame
