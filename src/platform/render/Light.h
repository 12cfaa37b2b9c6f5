#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Runtime;

// Directional: the sun or the sky's light, parallel rays along the object's forward axis, everywhere.
// Point: a lamp at the object's position, shining every way. Spot: a lamp shining a cone along the
// object's forward axis.
enum class LightKind { Directional, Point, Spot };

// A light. The first active directional one in scene order is the scene's main light, which lights
// every mesh; point and spot lights (lamps) light what lies within their range, fading smoothly to
// nothing at it, and the client lights each mesh with the few nearest that reach it.
class Light : public Component {
  public:
    LightKind kind = LightKind::Directional;
    Vec4 colour{1, 1, 1, 1};
    // A lamp's brightness at its own position; it falls off as (1 - (distance / range)^2)^2.
    float intensity = 1;
    // Point and spot lights: the distance in metres at which their light has faded out.
    float range = 6;
    // Spot lights: the cone's full angle in degrees; its edge softens over the outer fifth.
    float spotAngle = 70;

    Light() = default;
    explicit Light(LightKind kind, Vec4 colour = {1, 1, 1, 1}, float intensity = 1, float range = 6)
        : kind(kind), colour(colour), intensity(intensity), range(range) {}

    static void describe(TypeBuilder<Light>& t);

    // Where a directional or spot light shines.
    Vec3 direction() const;
    Vec3 position() const;
    bool isLamp() const { return kind != LightKind::Directional; }
    void setColour(const Vec4& c) { colour = c; }
    void setIntensity(float v) { intensity = v; }
    // A lamp's switch (the store at night, a broken bulb): the component's enabled flag.
    void TurnOn() { setEnabled(true); }
    void TurnOff() { setEnabled(false); }

    // The scene's main light (its first active, enabled directional light), or null.
    static Ref<Light> main(const Runtime& runtime);
};

const char* lightKindName(LightKind kind);

}  // namespace cardgame
