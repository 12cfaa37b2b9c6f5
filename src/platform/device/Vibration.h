#pragma once

#include "platform/core/Signal.h"

namespace cardgame {

class Runtime;

// The device's vibration. A desktop has no motor, so every run counts the vibrations (for tests and
// scripts) and tells its listeners, which the client may answer with something visible.
class Vibration {
  public:
    explicit Vibration(Runtime&) {}

    void vibrate() {
        ++count_;
        vibrated_.emit();
    }
    int count() const { return count_; }
    void clear() { count_ = 0; }
    Signal<>& vibrated() { return vibrated_; }

  private:
    int count_ = 0;
    Signal<> vibrated_;
};

}  // namespace cardgame
