#include "platform/input/Input.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

std::string keyName(std::string_view key) {
    std::string out(key);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold for bytes above 127.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace

Input::Input(Runtime& runtime) : runtime_(runtime), taps_(runtime) {
    runtime.hooks().plug(FrameSlot::Input, [this] {
        sample();
        taps_.route(*this);
    });
}

bool Input::keyHeld(std::string_view key) const {
    // Blocking only hides the answer. The key sets keep being updated, so a key held through the
    // block reads as held once it ends.
    return !keysBlocked_ && keysHeld_.contains(keyName(key));
}
bool Input::keyWentDown(std::string_view key) const {
    return !keysBlocked_ && keysDown_.contains(keyName(key));
}
bool Input::keyWentUp(std::string_view key) const {
    return !keysBlocked_ && keysUp_.contains(keyName(key));
}

void Input::press(Vec2 point) {
    enqueue({StepKind::Press, point, 0, {}});
}
void Input::moveTo(Vec2 point, double seconds) {
    enqueue({StepKind::Move, point, seconds, {}});
}
void Input::release() {
    enqueue({StepKind::Release, {}, 0, {}});
}

void Input::enqueue(Step step) {
    if (watcher_.queued) watcher_.queued(step);
    queue_.push_back(std::move(step));
}

void Input::tap(Vec2 point) {
    press(point);
    release();
}

void Input::turnWheel(Vec2 notches) {
    enqueue({StepKind::Wheel, notches, 0, {}});
}

void Input::pressKey(std::string_view key) {
    enqueue({StepKind::KeyDown, {}, 0, keyName(key)});
}
void Input::releaseKey(std::string_view key) {
    enqueue({StepKind::KeyUp, {}, 0, keyName(key)});
}
void Input::holdKey(std::string_view key, double seconds) {
    enqueue({StepKind::KeyDown, {}, std::max(seconds, 0.0), keyName(key)});
}

void Input::typeText(std::string text) {
    enqueue({StepKind::Text, {}, 0, std::move(text)});
}

void Input::releaseAll() {
    // Keys pressed earlier in the queue but not yet applied are let go as well.
    std::set<std::string, std::less<>> keys = keysHeld_;
    for (const auto& step : queue_)
        if (step.kind == StepKind::KeyDown) keys.insert(step.key);
    // When the pointer is not down, this step is consumed without effect.
    release();
    for (const auto& key : keys) releaseKey(key);
}

void Input::sample() {
    if (watcher_.sampling) watcher_.sampling();
    wentDown_ = wentUp_ = pointerChanged_ = false;
    wheel_ = Vec2(0);
    keysDown_.clear();
    keysUp_.clear();
    typed_.clear();
    deltaFrom_ = position_;
    const double now = runtime_.clock().realTime();

    // Keys held for a while come up once their time is over, unless they already changed this frame.
    for (auto it = timedReleases_.begin(); it != timedReleases_.end();) {
        if (now + 1e-9 < it->at) {
            ++it;
            continue;
        }
        if (keysHeld_.erase(it->key)) keysUp_.insert(it->key);
        it = timedReleases_.erase(it);
    }

    while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();

    delta_ = position_ - deltaFrom_;
}

bool Input::apply(Step& step) {
    switch (step.kind) {
        case StepKind::Press:
            if (pointerChanged_) return false;
            if (held_) return true;
            held_ = wentDown_ = pointerChanged_ = true;
            dragged_ = false;
            // Touching down somewhere new is not a movement of the pointer.
            position_ = pressPosition_ = deltaFrom_ = step.point;
            return true;
        case StepKind::Release:
            if (pointerChanged_) return false;
            if (!held_) return true;
            held_ = false;
            wentUp_ = pointerChanged_ = true;
            return true;
        case StepKind::Wheel:
            wheel_ += step.point;
            return true;
        case StepKind::Move: {
            if (step.seconds <= 0) {
                movePointer(step.point);
                return true;
            }
            const double now = runtime_.clock().realTime();
            if (!gliding_) {
                // The glide started when this frame's time began, so its first frame already moves.
                gliding_ = true;
                glideFrom_ = position_;
                glideStart_ = now - runtime_.clock().unscaledDeltaTime();
            }
            const double t = std::min(1.0, (now - glideStart_) / step.seconds);
            movePointer(glm::mix(glideFrom_, step.point, static_cast<float>(t)));
            if (t < 1.0 - 1e-9) return false;
            gliding_ = false;
            // A release queued after the glide comes a frame after the arrival, so a drag handler
            // sees the pointer at the end of its way before it lets go.
            pointerChanged_ = true;
            return true;
        }
        case StepKind::KeyDown:
            if (keysDown_.contains(step.key) || keysUp_.contains(step.key)) return false;
            if (keysHeld_.insert(step.key).second) keysDown_.insert(step.key);
            if (step.seconds > 0)
                timedReleases_.push_back({step.key, runtime_.clock().realTime() + step.seconds});
            return true;
        case StepKind::Text:
            typed_ += step.key;
            return true;
        case StepKind::KeyUp:
            if (keysDown_.contains(step.key) || keysUp_.contains(step.key)) return false;
            if (keysHeld_.erase(step.key)) keysUp_.insert(step.key);
            return true;
    }
    return true;
}

void Input::movePointer(Vec2 to) {
    position_ = to;
    // Once set, the flag stays even if the pointer returns. With a threshold of 10, moving exactly
    // 10 pixels is still no drag.
    if (held_ && glm::distance(position_, pressPosition_) > dragThreshold_) dragged_ = true;
}

}  // namespace cardgame
