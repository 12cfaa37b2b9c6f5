#pragma once

#include <cstdint>
#include <functional>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace cardgame {

class GameObject;

// The transform properties a tween can drive.
enum class TweenProperty : uint8_t {
    Position,  // world
    LocalPosition,
    PositionX,  // one world coordinate; the other two are left as they are each frame
    PositionY,
    PositionZ,
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    Rotation,  // world, to Euler angles, the shortest way
    LocalRotation,
    LocalScale,
};

// A tween of one property of one object, as game code or a content file describes it.
struct TweenDef {
    Ref<GameObject> target{};
    TweenProperty property = TweenProperty::Position;
    // The end value: rotations take Euler degrees; a single coordinate reads its own component.
    Vec3 to{0};
    float duration = 0;
    // Seconds before the tween starts; it reads its start value when the delay is over.
    float delay = 0;
    Ease ease = Ease::OutQuad;
    float flashes = ease::kDefaultFlashes;  // Flash only
    float flashPeriod = 0;                  // Flash only
    // Real time instead of game time: keeps running at time scale 0.
    bool ignoreTimeScale = false;
    // Rounds every component of each value set (Euler degrees for rotations), half to even.
    bool snapping = false;
    // Runs once when the tween reaches its end; never when it is killed without completing or its
    // target is destroyed.
    std::function<void()> onComplete{};
};

}  // namespace cardgame
