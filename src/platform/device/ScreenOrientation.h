#pragma once

#include "platform/core/Signal.h"

namespace cardgame {

class Runtime;

enum class Orientation { LandscapeLeft, Portrait };

// The screen's orientation as the game sets it. The client listens and reshapes its window.
class ScreenOrientation {
  public:
    explicit ScreenOrientation(Runtime&) {}

    Orientation current() const { return current_; }
    bool landscape() const { return current_ == Orientation::LandscapeLeft; }
    // Listeners hear only real changes: setting the current orientation again is silent.
    void set(Orientation orientation);
    Signal<Orientation>& changed() { return changed_; }

  private:
    Orientation current_ = Orientation::LandscapeLeft;
    Signal<Orientation> changed_;
};

}  // namespace cardgame
