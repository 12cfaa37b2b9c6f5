#pragma once

#include <cstdint>
#include <functional>

#include "platform/tween/Ease.h"

namespace cardgame {

class TweenEngine;

// A handle to one tween, returned by the TweenEngine. Its setters change the tween in place and
// return the handle, so a tween reads as one chain:
//     tweens.moveTo(box, slot, 0.5f).setEase(Ease::OutBack).onComplete([this] { Land(); });
// Settings that shape the start (delay, time source) take effect when set before the tween's first
// frame. Once the tween is over, the handle is inactive and its calls do nothing. A handle belongs to
// the run whose engine made it.
class Tween {
  public:
    Tween() = default;

    bool active() const;
    uint64_t id() const { return id_; }

    Tween setEase(Ease ease) const;
    // The flash ease with its shape (see ease::flash).
    Tween setFlash(float flashes, float period = 0) const;
    // Waits this many seconds from now before starting; no effect once the tween has started.
    Tween setDelay(float seconds) const;
    Tween setIgnoreTimeScale(bool ignore = true) const;
    Tween setSnapping(bool snap = true) const;
    Tween onComplete(std::function<void()> action) const;

    // Stops the tween. With `complete` it first jumps to its end and runs its completion action.
    void kill(bool complete = false) const;

    friend bool operator==(const Tween& a, const Tween& b) { return a.id_ == b.id_; }

  private:
    friend class TweenEngine;
    Tween(TweenEngine* engine, uint64_t id) : engine_(engine), id_(id) {}

    TweenEngine* engine_ = nullptr;
    uint64_t id_ = 0;
};

}  // namespace cardgame
