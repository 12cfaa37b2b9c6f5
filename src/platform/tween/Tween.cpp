#include "platform/tween/Tween.h"

#include <utility>

#include "platform/tween/TweenEngine.h"

namespace cardgame {

bool Tween::active() const {
    return engine_ && engine_->find(id_);
}

Tween Tween::setEase(Ease ease) const {
    if (auto* tween = engine_ ? engine_->find(id_) : nullptr) tween->ease = ease;
    return *this;
}

Tween Tween::setFlash(float flashes, float period) const {
    if (!active()) return *this;
    setEase(Ease::Flash);
    auto& extra = engine_->extra_[engine_->indexOf(id_)];
    extra.flashes = flashes;
    extra.flashPeriod = period;
    return *this;
}

Tween Tween::setDelay(float seconds) const {
    if (auto* tween = engine_ ? engine_->find(id_) : nullptr; tween && !tween->started)
        tween->delay = seconds > 0 ? seconds : 0;
    return *this;
}

Tween Tween::setIgnoreTimeScale(bool ignore) const {
    if (auto* tween = engine_ ? engine_->find(id_) : nullptr) tween->realTime = ignore;
    return *this;
}

Tween Tween::setSnapping(bool snap) const {
    if (auto* tween = engine_ ? engine_->find(id_) : nullptr) tween->snapping = snap;
    return *this;
}

Tween Tween::onComplete(std::function<void()> action) const {
    if (active()) engine_->extra_[engine_->indexOf(id_)].onComplete = std::move(action);
    return *this;
}

void Tween::kill(bool complete) const {
    if (engine_) engine_->kill(id_, complete);
}

}  // namespace cardgame
