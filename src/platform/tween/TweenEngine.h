#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenDef.h"

namespace cardgame {

// Every live tween of one run. It advances them in the frame's tween step, in the order they were
// made; a tween that finishes runs its completion action there and then, so completion actions run
// in the order the tweens finish (within one frame, in creation order). Tweens made during the step
// (by a completion action) first advance in the next frame; tweens made earlier in the frame advance
// in this one, by this frame's time.
//
// A tween reads its start value when it starts, after its delay, and its target is looked up every
// frame: once the object (or the owning component of a float or Vec2 tween) is gone, the tween is
// dropped without its completion action. A tween of zero duration jumps to its end on its first
// frame after its delay.
//
// Get it with runtime.service<TweenEngine>().
class TweenEngine {
  public:
    explicit TweenEngine(Runtime& runtime);
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    Tween start(TweenDef def);

    // Transform shorthands; chain the settings on the returned handle.
    Tween moveTo(const Ref<GameObject>& target, const Vec3& position, float duration);
    Tween moveLocalTo(const Ref<GameObject>& target, const Vec3& localPosition, float duration);
    Tween moveXTo(const Ref<GameObject>& target, float x, float duration);
    Tween moveYTo(const Ref<GameObject>& target, float y, float duration);
    Tween moveZTo(const Ref<GameObject>& target, float z, float duration);
    Tween moveLocalXTo(const Ref<GameObject>& target, float x, float duration);
    Tween moveLocalYTo(const Ref<GameObject>& target, float y, float duration);
    Tween moveLocalZTo(const Ref<GameObject>& target, float z, float duration);
    Tween rotateTo(const Ref<GameObject>& target, const Vec3& eulerDegrees, float duration);
    Tween rotateLocalTo(const Ref<GameObject>& target, const Vec3& eulerDegrees, float duration);
    Tween scaleTo(const Ref<GameObject>& target, const Vec3& localScale, float duration);

    // A float or Vec2 property of a component, read and written through `get(C&)` and `set(C&, v)`:
    // member function pointers or callables. The tween lives as long as `owner` does.
    //     tweens.tweenFloat(bar, &Image::fillAmount, &Image::setFillAmount, 1.0f, 0.5f);
    template <class C, class Get, class Set>
    Tween tweenFloat(const Ref<C>& owner, Get get, Set set, float to, float duration);
    template <class C, class Get, class Set>
    Tween tweenVec2(const Ref<C>& owner, Get get, Set set, const Vec2& to, float duration);

    // Kills every tween of the object: its transform's and its components'. Returns how many.
    int killTweensOf(const Ref<GameObject>& target, bool complete = false);
    int activeCount() const { return static_cast<int>(live_.size()) - killed_; }

    // The frame's tween step; the engine runs it from its FrameSlot::Tweens hook.
    void advance();

  private:
    friend class Tween;

    // Transform properties keep their TweenProperty value; component properties come after.
    enum class Kind : uint8_t { Float = static_cast<uint8_t>(TweenProperty::LocalScale) + 1, Vec2 };

    struct Accessors {
        std::function<Vec2(Component&)> get;
        std::function<void(Component&, const Vec2&)> set;
    };
    // What the frame's walk reads of a running plain move, 56 bytes and trivially copied: walking
    // 10,000 of them is mostly memory traffic, so the rest of a tween's state lies beside it.
    struct Live {
        Handle target;    // the GameObject, or the owning Component of a Float or Vec2 tween
        // Seconds since the delay ended, negative while it runs. A plain move keeps instead the
        // engine's game clock when its delay ended, so the frame's walk only reads its record.
        double time = 0;
        // The bits of the time from which it counts as over, duration - kEpsilon but at least 0:
        // see movePlain.
        uint64_t endBits;
        float duration;
        Vec3 from{0};  // one coordinate or a float in x, a Vec2 in x and y; rotations: see Extra
        Vec3 to{0};
        uint8_t kind;
        bool plainMove = false;  // see reclassify
    };
    static_assert(sizeof(Live) == 56);
    // The rest of what a frame may read, at the same index: for tweens off the plain path.
    struct State {
        uint32_t extra;  // its slot in extras_
        Ease ease = Ease::OutQuad;
        bool realTime = false;
        bool snapping = false;
        bool started = false;
        bool killed = false;
    };
    // One tween's two records; empty when the tween is over.
    struct Entry {
        Live* live = nullptr;
        State* state = nullptr;
        explicit operator bool() const { return live != nullptr; }
    };
    // What only a finish, a flash, a rotation or a component property needs. Kept in slots that
    // never move, so dropping finished tweens moves only the small records.
    struct Extra {
        Handle object;  // for killTweensOf
        float flashes = ease::kDefaultFlashes;
        float flashPeriod = 0;
        Quat fromRotation{1, 0, 0, 0};
        Quat toRotation{1, 0, 0, 0};
        std::function<void()> onComplete;
        Accessors accessors;
    };

    Tween add(Handle target, Handle object, uint8_t kind, const Vec3& to, float duration,
              Accessors accessors = {});
    Tween transformTween(const Ref<GameObject>& target, TweenProperty property, const Vec3& to,
                         float duration);
    Tween componentTween(Component* owner, Kind kind, const Vec2& to, float duration, Accessors accessors);
    Entry find(uint64_t id);
    Entry at(size_t index) { return {&live_[index], &states_[index]}; }
    Extra* extraOf(uint64_t id);
    size_t indexOf(uint64_t id) const;  // live_.size() when it is not there

    void begin(Entry tween, Object& target);
    void apply(Entry tween, Object& target, float share);
    // The frame's step of a running plain move, inline; false when it needs the full step.
    [[gnu::always_inline]] static bool movePlain(const Live& tween, double now, const HandleTable& handles);
    // The frame's step of every tween but a running plain move: waiting, starting, finishing, other
    // properties and eases, dead targets.
    [[gnu::noinline]] void stepOther(size_t index, double gameDelta, double realDelta);
    void step(size_t index, Object& target);
    // Whether the tween takes the frame's inline path; after it starts and whenever its shape changes.
    void reclassify(Entry tween);
    // Switches the tween on or off the inline path, turning its time into a clock reading and back.
    void setPlain(Entry tween, bool plain);
    static void placeAt(const Live& tween, Transform& t, const Vec3& v);
    // The plain path's write: the position at this share of the way.
    static void move(const Live& tween, Transform& t, float share);
    static void moveInWorld(const Live& tween, Transform& t, float share);
    void applyRotation(Entry tween, Object& target, float share);
    void finish(size_t index, Object& target);
    void kill(uint64_t id, bool complete);
    void markKilled(Entry tween);
    void compact();

    Runtime& runtime_;
    // In creation order, so ids ascend; the three lists share indices.
    std::vector<uint64_t> ids_;
    std::vector<Live> live_;
    std::vector<State> states_;
    std::vector<Extra> extras_;
    std::vector<uint32_t> freeExtras_;
    uint64_t nextId_ = 1;
    double gameClock_ = 0;  // the game seconds the steps have advanced: plain moves count from it
    int killed_ = 0;  // killed entries not yet compacted away
};

template <class C, class Get, class Set>
Tween TweenEngine::tweenFloat(const Ref<C>& owner, Get get, Set set, float to, float duration) {
    static_assert(std::is_base_of_v<Component, C>, "a component owns a float tween");
    Accessors accessors{
        [get](Component& c) { return Vec2(std::invoke(get, static_cast<C&>(c)), 0); },
        [set](Component& c, const Vec2& v) { std::invoke(set, static_cast<C&>(c), v.x); },
    };
    return componentTween(owner.get(), Kind::Float, Vec2(to, 0), duration, std::move(accessors));
}

template <class C, class Get, class Set>
Tween TweenEngine::tweenVec2(const Ref<C>& owner, Get get, Set set, const Vec2& to, float duration) {
    static_assert(std::is_base_of_v<Component, C>, "a component owns a Vec2 tween");
    Accessors accessors{
        [get](Component& c) { return Vec2(std::invoke(get, static_cast<C&>(c))); },
        [set](Component& c, const Vec2& v) { std::invoke(set, static_cast<C&>(c), v); },
    };
    return componentTween(owner.get(), Kind::Vec2, to, duration, std::move(accessors));
}

}  // namespace cardgame
