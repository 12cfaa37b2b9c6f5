#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace cardgame {
namespace {

// Durations are authored as floats; a frame that reaches the end up to this close counts as there.
constexpr double kEpsilon = 1e-5;

Vec3 roundEach(const Vec3& v) {
    return {math::roundHalfEven(v.x), math::roundHalfEven(v.y), math::roundHalfEven(v.z)};
}

// The out-quad ease for t in [0, 1], to the bit what ease::evaluate gives there (its curve is
// -t * (t - 2) + 0, the same rounding), in fewer steps.
float outQuadInside(float t) {
    return t * (2 - t);
}

bool isRotation(uint8_t kind) {
    return kind == static_cast<uint8_t>(TweenProperty::Rotation) ||
           kind == static_cast<uint8_t>(TweenProperty::LocalRotation);
}

// Component index of a single-coordinate property, or -1 for one that uses the whole vector or a
// rotation.
int axisOf(TweenProperty property) {
    switch (property) {
        case TweenProperty::PositionX:
        case TweenProperty::LocalPositionX:
            return 0;
        case TweenProperty::PositionY:
        case TweenProperty::LocalPositionY:
            return 1;
        case TweenProperty::PositionZ:
        case TweenProperty::LocalPositionZ:
            return 2;
        default:
            return -1;
    }
}

}  // namespace

TweenEngine::TweenEngine(Runtime& runtime) : runtime_(runtime) {
    runtime.hooks().plug(FrameSlot::Tweens, [this] { advance(); });
}

Tween TweenEngine::start(TweenDef def) {
    Tween tween = transformTween(def.target, def.property, def.to, def.duration);
    if (tween.id_ == 0) return tween;
    State& state = states_.back();
    Extra& extra = extras_[state.extra];
    live_.back().time = -std::max(def.delay, 0.0f);
    state.ease = def.ease;
    state.realTime = def.ignoreTimeScale;
    state.snapping = def.snapping;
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
    const int axis = axisOf(property);
    Tween tween = add(object->handle(), object->handle(), static_cast<uint8_t>(property),
                      axis < 0 ? to : Vec3(to[axis]), duration);
    if (isRotation(static_cast<uint8_t>(property)))
        extras_[states_.back().extra].toRotation = math::fromEuler(to);
    return tween;
}

Tween TweenEngine::componentTween(Component* owner, Kind kind, const Vec2& to, float duration,
                                  Accessors accessors) {
    if (!owner) return {};
    // The component is the target, so the tween ends with it. Its game object is recorded as well,
    // which is how killTweensOf finds component tweens.
    return add(owner->handle(), owner->gameObject().handle(), static_cast<uint8_t>(kind), Vec3(to, 0),
               duration, std::move(accessors));
}

Tween TweenEngine::add(Handle target, Handle object, uint8_t kind, const Vec3& to, float duration,
                       Accessors accessors) {
    uint32_t slot;
    if (freeExtras_.empty()) {
        slot = static_cast<uint32_t>(extras_.size());
        extras_.emplace_back();
    } else {
        slot = freeExtras_.back();
        freeExtras_.pop_back();
    }
    extras_[slot].object = object;
    if (accessors.get) extras_[slot].accessors = std::move(accessors);

    const uint64_t id = nextId_++;
    ids_.push_back(id);
    duration = std::max(duration, 0.0f);
    live_.push_back(Live{.target = target,
                         .endBits = std::bit_cast<uint64_t>(std::max(duration - kEpsilon, 0.0)),
                         .duration = duration,
                         .to = to,
                         .kind = kind});
    states_.push_back(State{.extra = slot});
    return Tween(this, id);
}

void TweenEngine::advance() {
    if (killed_ * 4 > static_cast<int>(live_.size())) compact();
    const Clock& clock = runtime_.clock();
    const double gameDelta = clock.deltaTime();
    const double realDelta = clock.unscaledDeltaTime();
    const HandleTable& handles = runtime_.handles();
    gameClock_ += gameDelta;
    const double now = gameClock_;
    // Only what existed when the step began: tweens made by completion actions wait for next frame.
    const size_t count = live_.size();
    Live* live = live_.data();
    for (Live *tween = live, *end = live + count; tween != end; ++tween) {
        if (tween->plainMove && movePlain(*tween, now, handles)) [[likely]]
            continue;
        // Completion actions may make tweens, which can move the list.
        const size_t index = static_cast<size_t>(tween - live);
        stepOther(index, gameDelta, realDelta);
        live = live_.data();
        tween = live + index;
        end = live + count;
    }
}

// Most tweens in flight: a started out-quad move of a whole position on game time, inside its time
// span [0, duration - kEpsilon) this frame, set inline after one liveness test. The span test is one
// unsigned compare of the bits: non-negative doubles order as their bits do, and a negative one's
// top bit puts it above any end. Inside the span the share needs no clamping: time / duration is in
// [0, 1].
inline bool TweenEngine::movePlain(const Live& tween, double now, const HandleTable& handles) {
    if (!handles.isCurrent(tween.target)) [[unlikely]]
        return false;
    const double time = now - tween.time;
    if (std::bit_cast<uint64_t>(time) >= tween.endBits) [[unlikely]]
        return false;
    // A current handle of an object always holds it: only component handles are reserved before
    // their object is there.
    move(tween, static_cast<GameObject*>(handles.objectAt(tween.target))->transform(),
         outQuadInside(static_cast<float>(time) / tween.duration));
    return true;
}

void TweenEngine::stepOther(size_t index, double gameDelta, double realDelta) {
    const Entry tween = at(index);
    if (tween.state->killed) return;
    Object* target = runtime_.handles().find(tween.live->target);
    if (!target) return markKilled(tween);
    // A plain move here is out of its span: it ends, or on a stopped clock has not quite begun. Its
    // time read off the clock already counts this frame.
    const bool plain = tween.live->plainMove;
    if (plain)
        setPlain(tween, false);
    else
        tween.live->time += tween.state->realTime ? realDelta : gameDelta;
    step(index, *target);
    if (plain && !states_[index].killed) reclassify(at(index));
}

void TweenEngine::step(size_t index, Object& target) {
    const Entry tween = at(index);
    const Live& live = *tween.live;
    const State& state = *tween.state;
    // Read first: a tween that starts may go on the plain path, which keeps a clock reading there.
    const double time = live.time;
    if (!state.started) {
        if (time < -kEpsilon) return;
        begin(tween, target);
    }
    if (time >= live.duration - kEpsilon) return finish(index, target);
    const float t = static_cast<float>(time) / live.duration;
    if (state.ease == Ease::Flash) {
        const Extra& extra = extras_[state.extra];
        apply(tween, target, ease::flash(t, extra.flashes, extra.flashPeriod));
    } else {
        apply(tween, target, ease::evaluate(state.ease, t));
    }
}

void TweenEngine::reclassify(Entry tween) {
    const State& state = *tween.state;
    const uint8_t kind = tween.live->kind;
    setPlain(tween, state.started && !state.killed && !state.realTime && state.ease == Ease::OutQuad &&
                        !state.snapping &&
                        (kind == static_cast<uint8_t>(TweenProperty::Position) ||
                         kind == static_cast<uint8_t>(TweenProperty::LocalPosition)));
}

void TweenEngine::setPlain(Entry tween, bool plain) {
    Live& live = *tween.live;
    if (live.plainMove == plain) return;
    // time = clock - start, both ways.
    live.time = gameClock_ - live.time;
    live.plainMove = plain;
}

inline void TweenEngine::move(const Live& tween, Transform& t, float share) {
    if (t.isRoot() || tween.kind == static_cast<uint8_t>(TweenProperty::LocalPosition))
        t.setLocalPosition(tween.from * (1 - share) + tween.to * share);
    else
        moveInWorld(tween, t, share);
}

// Out of line, so the inline path keeps its value in registers.
[[gnu::noinline]] void TweenEngine::moveInWorld(const Live& tween, Transform& t, float share) {
    t.setPosition(tween.from * (1 - share) + tween.to * share);
}

// A root's world position is its local one: setting that inline spares the parent-matrix path.
inline void TweenEngine::placeAt(const Live& tween, Transform& t, const Vec3& v) {
    if (tween.kind == static_cast<uint8_t>(TweenProperty::LocalPosition) || t.isRoot())
        t.setLocalPosition(v);
    else
        t.setPosition(v);
}

void TweenEngine::begin(Entry entry, Object& target) {
    entry.state->started = true;
    reclassify(entry);
    Live& tween = *entry.live;
    Extra& extra = extras_[entry.state->extra];
    if (tween.kind >= static_cast<uint8_t>(Kind::Float)) {
        tween.from = Vec3(extra.accessors.get(static_cast<Component&>(target)), 0);
        return;
    }
    const Transform& t = static_cast<GameObject&>(target).transform();
    const auto property = static_cast<TweenProperty>(tween.kind);
    switch (property) {
        case TweenProperty::Position:
            tween.from = t.position();
            break;
        case TweenProperty::LocalPosition:
        case TweenProperty::LocalScale:
            tween.from = property == TweenProperty::LocalScale ? t.localScale() : t.localPosition();
            break;
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ:
            tween.from = Vec3(t.position()[axisOf(property)]);
            break;
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ:
            tween.from = Vec3(t.localPosition()[axisOf(property)]);
            break;
        case TweenProperty::Rotation:
            extra.fromRotation = t.rotation();
            break;
        case TweenProperty::LocalRotation:
            extra.fromRotation = t.localRotation();
            break;
    }
}

// Inline so the frame's walk sets the common moves without a call.
inline void TweenEngine::apply(Entry entry, Object& target, float share) {
    const Live& tween = *entry.live;
    if (isRotation(tween.kind)) return applyRotation(entry, target, share);
    Vec3 v = tween.from * (1 - share) + tween.to * share;
    if (entry.state->snapping) v = roundEach(v);
    if (tween.kind >= static_cast<uint8_t>(Kind::Float)) {
        extras_[entry.state->extra].accessors.set(static_cast<Component&>(target), Vec2(v));
        return;
    }
    GameObject& object = static_cast<GameObject&>(target);
    Transform& t = object.transform();
    const auto property = static_cast<TweenProperty>(tween.kind);
    switch (property) {
        case TweenProperty::Position:
        case TweenProperty::LocalPosition:
            placeAt(tween, t, v);
            break;
        case TweenProperty::LocalScale:
            t.setLocalScale(v);
            break;
        case TweenProperty::PositionX:
        case TweenProperty::PositionY:
        case TweenProperty::PositionZ: {
            Vec3 p = t.position();
            p[axisOf(property)] = v.x;
            t.setPosition(p);
            break;
        }
        case TweenProperty::LocalPositionX:
        case TweenProperty::LocalPositionY:
        case TweenProperty::LocalPositionZ: {
            Vec3 p = t.localPosition();
            p[axisOf(property)] = v.x;
            t.setLocalPosition(p);
            break;
        }
        case TweenProperty::Rotation:
        case TweenProperty::LocalRotation:
            break;
    }
}

void TweenEngine::applyRotation(Entry tween, Object& target, float share) {
    const Extra& extra = extras_[tween.state->extra];
    // slerp turns the shorter way round (it flips the end when the two are more than 180° apart)
    // and extrapolates along the same arc for eases that overshoot.
    Quat q = glm::slerp(extra.fromRotation, extra.toRotation, share);
    if (tween.state->snapping) q = math::fromEuler(roundEach(math::toEuler(q)));
    Transform& t = static_cast<GameObject&>(target).transform();
    if (tween.live->kind == static_cast<uint8_t>(TweenProperty::Rotation))
        t.setRotation(q);
    else
        t.setLocalRotation(q);
}

void TweenEngine::finish(size_t index, Object& target) {
    const Entry tween = at(index);
    Extra& extra = extras_[tween.state->extra];
    apply(tween, target, ease::evaluate(tween.state->ease, 1, extra.flashes, extra.flashPeriod));
    // The action may make tweens, which can reuse this slot and move the lists: take it out first.
    auto action = std::exchange(extra.onComplete, nullptr);
    markKilled(tween);
    if (action) action();
}

void TweenEngine::markKilled(Entry tween) {
    tween.state->killed = true;
    tween.live->plainMove = false;
    ++killed_;
    Extra& extra = extras_[tween.state->extra];
    if (extra.onComplete) extra.onComplete = nullptr;
    if (extra.accessors.get) extra.accessors = {};
    extra.flashes = ease::kDefaultFlashes;
    extra.flashPeriod = 0;
    freeExtras_.push_back(tween.state->extra);
}

void TweenEngine::kill(uint64_t id, bool complete) {
    const size_t index = indexOf(id);
    if (index == live_.size() || states_[index].killed) return;
    const Entry tween = at(index);
    Object* target = complete ? runtime_.handles().find(tween.live->target) : nullptr;
    if (!target) {
        markKilled(tween);
        return;
    }
    if (!tween.state->started) begin(tween, *target);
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
        if (states_[i].killed || extras_[states_[i].extra].object != handle) continue;
        kill(ids_[i], complete);
        ++killed;
    }
    return killed;
}

size_t TweenEngine::indexOf(uint64_t id) const {
    // Settings are mostly chained on the tween just made, the last one.
    if (!ids_.empty() && ids_.back() == id) return ids_.size() - 1;
    auto it = std::lower_bound(ids_.begin(), ids_.end(), id);
    return it != ids_.end() && *it == id ? static_cast<size_t>(it - ids_.begin()) : live_.size();
}

TweenEngine::Entry TweenEngine::find(uint64_t id) {
    const size_t index = indexOf(id);
    return index == live_.size() || states_[index].killed ? Entry{} : at(index);
}

TweenEngine::Extra* TweenEngine::extraOf(uint64_t id) {
    const Entry tween = find(id);
    return tween ? &extras_[tween.state->extra] : nullptr;
}

void TweenEngine::compact() {
    size_t kept = 0;
    for (size_t i = 0; i < live_.size(); ++i) {
        if (states_[i].killed) continue;
        ids_[kept] = ids_[i];
        live_[kept] = live_[i];
        states_[kept] = states_[i];
        ++kept;
    }
    ids_.resize(kept);
    live_.resize(kept);
    states_.resize(kept);
    killed_ = 0;
}

}  // namespace cardgame
