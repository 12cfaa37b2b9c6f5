#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <utility>

namespace cardgame {
namespace {

// Durations are authored as floats; a frame that reaches the end up to this close counts as there.
constexpr double kEpsilon = 1e-5;

Vec4 pack(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}

Quat unpack(const Vec4& v) {
    Quat q;
    q.x = v.x;
    q.y = v.y;
    q.z = v.z;
    q.w = v.w;
    return q;
}

Vec4 roundEach(const Vec4& v) {
    return {math::roundHalfEven(v.x), math::roundHalfEven(v.y), math::roundHalfEven(v.z),
            math::roundHalfEven(v.w)};
}

bool isRotation(uint8_t kind) {
    return kind == static_cast<uint8_t>(TweenProperty::Rotation) ||
           kind == static_cast<uint8_t>(TweenProperty::LocalRotation);
}

}  // namespace

TweenEngine::TweenEngine(Runtime& runtime) : runtime_(runtime) {
    runtime.hooks().add(FramePhase::Tweens, [this] { advance(); });
}

Tween TweenEngine::start(TweenDef def) {
    Tween tween = transformTween(def.target, def.property, def.to, def.duration);
    if (tween.id_ == 0) return tween;
    Live& live = live_.back();
    Extra& extra = extra_.back();
    live.delay = std::max(def.delay, 0.0f);
    live.ease = def.ease;
    live.realTime = def.ignoreTimeScale;
    live.snapping = def.snapping;
    extra.flashes = def.flashes;
    extra.flashPeriod = def.flashPeriod;
    extra.onComplete = std::move(def.onComplete);
    return tween;
}

Tween TweenEngine::moveTo(const Ref<GameObject>& target, const Vec3& position, float duration) {
    return transformTween(target, TweenProperty::Position, position, duration);
}
Tween TweenEngine::moveLocalTo(const Ref<GameObject>& target, const Vec3& localPosition, float duration) {
    return transformTween(target, TweenProperty::LocalPosition, localPosition, duration);
}
Tween TweenEngine::moveXTo(const Ref<GameObject>& target, float x, float duration) {
    return transformTween(target, TweenProperty::PositionX, Vec3(x, 0, 0), duration);
}
Tween TweenEngine::moveYTo(const Ref<GameObject>& target, float y, float duration) {
    return transformTween(target, TweenProperty::PositionY, Vec3(0, y, 0), duration);
}
Tween TweenEngine::moveZTo(const Ref<GameObject>& target, float z, float duration) {
    return transformTween(target, TweenProperty::PositionZ, Vec3(0, 0, z), duration);
}
Tween TweenEngine::moveLocalXTo(const Ref<GameObject>& target, float x, float duration) {
    return transformTween(target, TweenProperty::LocalPositionX, Vec3(x, 0, 0), duration);
}
Tween TweenEngine::moveLocalYTo(const Ref<GameObject>& target, float y, float duration) {
    return transformTween(target, TweenProperty::LocalPositionY, Vec3(0, y, 0), duration);
}
Tween TweenEngine::moveLocalZTo(const Ref<GameObject>& target, float z, float duration) {
    return transformTween(target, TweenProperty::LocalPositionZ, Vec3(0, 0, z), duration);
}
Tween TweenEngine::rotateTo(const Ref<GameObject>& target, const Vec3& eulerDegrees, float duration) {
    return transformTween(target, TweenProperty::Rotation, eulerDegrees, duration);
}
Tween TweenEngine::rotateLocalTo(const Ref<GameObject>& target, const Vec3& eulerDegrees, float duration) {
    return transformTween(target, TweenProperty::LocalRotation, eulerDegrees, duration);
}
Tween TweenEngine::scaleTo(const Ref<GameObject>& target, const Vec3& localScale, float duration) {
    return transformTween(target, TweenProperty::LocalScale, localScale, duration);
}

Tween TweenEngine::transformTween(const Ref<GameObject>& target, TweenProperty property, const Vec3& to,
                                  float duration) {
    GameObject* object = target.get();
    if (!object) return {};
    Vec4 end(to, 0);
    switch (property) {
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ:
            end = Vec4(to[static_cast<int>(property) - static_cast<int>(TweenProperty::PositionX)]);
            break;
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ:
            end = Vec4(to[static_cast<int>(property) - static_cast<int>(TweenProperty::LocalPositionX)]);
            break;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
            end = pack(math::fromEuler(to));
            break;
        default:
            break;
    }
    return add(object->handle(), object->handle(), static_cast<uint8_t>(property), end, duration);
}

Tween TweenEngine::componentTween(Component* owner, Kind kind, const Vec2& to, float duration,
                                  Accessors accessors) {
    if (!owner) return {};
    return add(owner->handle(), owner->gameObject().handle(), static_cast<uint8_t>(kind), Vec4(to, 0, 0),
               duration, std::move(accessors));
}

Tween TweenEngine::add(Handle target, Handle object, uint8_t kind, const Vec4& to, float duration,
                       Accessors accessors) {
    const uint64_t id = nextId_++;
    live_.push_back(Live{.id = id,
                         .target = target,
                         .duration = std::max(duration, 0.0f),
                         .delay = 0,
                         .to = to,
                         .kind = kind,
                         .ease = Ease::OutQuad,
                         .realTime = false,
                         .snapping = false});
    extra_.push_back(Extra{.object = object,
                           .flashes = ease::kDefaultFlashes,
                           .flashPeriod = 0,
                           .onComplete = {},
                           .accessors = std::move(accessors)});
    return Tween(this, id);
}

void TweenEngine::advance() {
    if (killed_ * 4 > static_cast<int>(live_.size())) compact();
    const Clock& clock = runtime_.clock();
    const double gameDelta = clock.deltaTime();
    const double realDelta = clock.unscaledDeltaTime();
    const HandleTable& handles = runtime_.handles();
    // Only what existed when the step began: tweens made by completion actions wait for next frame.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        Live& tween = live_[i];
        if (tween.killed) continue;
        Object* target = handles.find(tween.target);
        if (!target) {
            markKilled(tween);
            continue;
        }
        tween.elapsed += tween.realTime ? realDelta : gameDelta;
        if (!tween.started) {
            if (tween.elapsed < tween.delay - kEpsilon) continue;
            begin(tween, *target, extra_[i]);
        }
        const double run = tween.elapsed - tween.delay;
        if (run >= tween.duration - kEpsilon) {
            finish(i, *target);
            continue;
        }
        const float t = static_cast<float>(run / tween.duration);
        const float share = tween.ease == Ease::Flash
                                ? ease::flash(t, extra_[i].flashes, extra_[i].flashPeriod)
                                : ease::evaluate(tween.ease, t);
        apply(tween, *target, extra_[i], share);
    }
}

void TweenEngine::begin(Live& tween, Object& target, const Extra& extra) {
    tween.started = true;
    if (tween.kind >= static_cast<uint8_t>(Kind::Float)) {
        tween.from = Vec4(extra.accessors.get(static_cast<Component&>(target)), 0, 0);
        return;
    }
    const Transform& t = static_cast<GameObject&>(target).transform();
    switch (static_cast<TweenProperty>(tween.kind)) {
        case TweenProperty::Position:
            tween.from = Vec4(t.position(), 0);
            break;
        case TweenProperty::LocalPosition:
            tween.from = Vec4(t.localPosition(), 0);
            break;
        case TweenProperty::PositionX:
            tween.from = Vec4(t.position().x);
            break;
        case TweenProperty::PositionY:
            tween.from = Vec4(t.position().y);
            break;
        case TweenProperty::PositionZ:
            tween.from = Vec4(t.position().z);
            break;
        case TweenProperty::LocalPositionX:
            tween.from = Vec4(t.localPosition().x);
            break;
        case TweenProperty::LocalPositionY:
            tween.from = Vec4(t.localPosition().y);
            break;
        case TweenProperty::LocalPositionZ:
            tween.from = Vec4(t.localPosition().z);
            break;
        case TweenProperty::Rotation:
            tween.from = pack(t.rotation());
            break;
        case TweenProperty::LocalRotation:
            tween.from = pack(t.localRotation());
            break;
        case TweenProperty::LocalScale:
            tween.from = Vec4(t.localScale(), 0);
            break;
    }
}

void TweenEngine::apply(const Live& tween, Object& target, const Extra& extra, float share) {
    if (isRotation(tween.kind)) {
        // slerp turns the shorter way round (it flips the end when the two are more than 180° apart)
        // and extrapolates along the same arc for eases that overshoot.
        Quat q = glm::slerp(unpack(tween.from), unpack(tween.to), share);
        if (tween.snapping) {
            const Vec3 e = math::toEuler(q);
            q = math::fromEuler(Vec3(roundEach(Vec4(e, 0))));
        }
        Transform& t = static_cast<GameObject&>(target).transform();
        if (tween.kind == static_cast<uint8_t>(TweenProperty::Rotation))
            t.setRotation(q);
        else
            t.setLocalRotation(q);
        return;
    }
    Vec4 v = tween.from * (1 - share) + tween.to * share;
    if (tween.snapping) v = roundEach(v);
    if (tween.kind >= static_cast<uint8_t>(Kind::Float)) {
        extra.accessors.set(static_cast<Component&>(target), Vec2(v));
        return;
    }
    Transform& t = static_cast<GameObject&>(target).transform();
    auto withCoordinate = [&](Vec3 p, int axis) {
        p[axis] = v.x;
        return p;
    };
    switch (static_cast<TweenProperty>(tween.kind)) {
        case TweenProperty::Position:
            t.setPosition(Vec3(v));
            break;
        case TweenProperty::LocalPosition:
            t.setLocalPosition(Vec3(v));
            break;
        case TweenProperty::PositionX:
            t.setPosition(withCoordinate(t.position(), 0));
            break;
        case TweenProperty::PositionY:
            t.setPosition(withCoordinate(t.position(), 1));
            break;
        case TweenProperty::PositionZ:
            t.setPosition(withCoordinate(t.position(), 2));
            break;
        case TweenProperty::LocalPositionX:
            t.setLocalPosition(withCoordinate(t.localPosition(), 0));
            break;
        case TweenProperty::LocalPositionY:
            t.setLocalPosition(withCoordinate(t.localPosition(), 1));
            break;
        case TweenProperty::LocalPositionZ:
            t.setLocalPosition(withCoordinate(t.localPosition(), 2));
            break;
        case TweenProperty::LocalScale:
            t.setLocalScale(Vec3(v));
            break;
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
            break;
    }
}

void TweenEngine::finish(size_t index, Object& target) {
    Live& tween = live_[index];
    Extra& extra = extra_[index];
    apply(tween, target, extra, ease::evaluate(tween.ease, 1, extra.flashes, extra.flashPeriod));
    markKilled(tween);
    // The action may make tweens, which can move live_ and extra_: take it out first.
    if (auto action = std::exchange(extra.onComplete, nullptr)) action();
}

void TweenEngine::markKilled(Live& tween) {
    tween.killed = true;
    ++killed_;
}

void TweenEngine::kill(uint64_t id, bool complete) {
    const size_t index = indexOf(id);
    if (index == live_.size() || live_[index].killed) return;
    Live& tween = live_[index];
    Object* target = complete ? runtime_.handles().find(tween.target) : nullptr;
    if (!target) {
        markKilled(tween);
        return;
    }
    if (!tween.started) begin(tween, *target, extra_[index]);
    finish(index, *target);
}

int TweenEngine::killTweensOf(const Ref<GameObject>& target, bool complete) {
    const GameObject* object = target.get();
    if (!object) return 0;
    const Handle handle = object->handle();
    int killed = 0;
    // Completion actions may add tweens of the same object; those are left alone.
    const size_t count = live_.size();
    for (size_t i = 0; i < count; ++i) {
        if (live_[i].killed || extra_[i].object != handle) continue;
        kill(live_[i].id, complete);
        ++killed;
    }
    return killed;
}

size_t TweenEngine::indexOf(uint64_t id) const {
    auto it = std::lower_bound(live_.begin(), live_.end(), id,
                               [](const Live& tween, uint64_t wanted) { return tween.id < wanted; });
    return it != live_.end() && it->id == id ? static_cast<size_t>(it - live_.begin()) : live_.size();
}

TweenEngine::Live* TweenEngine::find(uint64_t id) {
    const size_t index = indexOf(id);
    return index == live_.size() || live_[index].killed ? nullptr : &live_[index];
}

void TweenEngine::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (live_[i].killed) continue;
        if (kept != i) {
            live_[kept] = live_[i];
            extra_[kept] = std::move(extra_[i]);
        }
        ++kept;
    }
    live_.resize(kept);
    extra_.resize(kept);
    killed_ = 0;
}

}  // namespace cardgame
