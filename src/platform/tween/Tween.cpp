#include "platform/tween/Tween.h"

#include <algorithm>
#include <utility>

#include "platform/tween/TweenEngine.h"

namespace cardgame {

bool Tween::active() const {
    return engine_ && static_cast<bool>(engine_->find(id_));
}

Tween Tween::setEase(Ease ease) const {
    if (auto tween = engine_ ? engine_->find(id_) : TweenEngine::Entry{}) {
        tween.state->ease = ease;
        engine_->reclassify(tween);
    }
    return *this;
}

Tween Tween::setFlash(float flashes, float period) const {
    if (auto* extra = engine_ ? engine_->extraOf(id_) : nullptr) {
        setEase(Ease::Flash);
        extra->flashes = flashes;
        extra->flashPeriod = period;
    }
    return *this;
}

Tween Tween::setDelay(float seconds) const {
    if (auto tween = engine_ ? engine_->find(id_) : TweenEngine::Entry{}; tween && !tween.state->started)
        tween.live->time = -std::max(seconds, 0.0f);
    return *this;
}

Tween Tween::setIgnoreTimeScale(bool ignore) const {
    if (auto tween = engine_ ? engine_->find(id_) : TweenEngine::Entry{}) {
        tween.state->realTime = ignore;
        engine_->reclassify(tween);
    }
    return *this;
}

Tween Tween::setSnapping(bool snap) const {
    if (auto tween = engine_ ? engine_->find(id_) : TweenEngine::Entry{}) {
        tween.state->snapping = snap;
        engine_->reclassify(tween);
    }
    return *this;
}

// Replaces any action set before.
Tween Tween::onComplete(std::function<void()> action) const {
    if (auto* extra = engine_ ? engine_->extraOf(id_) : nullptr) extra->onComplete = std::move(action);
    return *this;
}

void Tween::kill(bool complete) const {
    if (engine_) engine_->kill(id_, complete);
}

}  // namespace cardgame
