#pragma once

// Math for the whole game, on GLM.
//
// Axes: X is right, Y is up, Z is forward. A positive turn about Y turns forward (+Z) toward the
// right (+X); a positive turn about X tips forward down; a positive turn about Z rolls up toward -X.
// Euler angles are in degrees and apply roll (Z) first, then pitch (X), then yaw (Y):
// rotation = yaw * pitch * roll. Angles read back from a rotation lie in [0, 360).

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace cardgame {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace math {

inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};

inline Quat identity() { return Quat(1, 0, 0, 0); }

Quat fromEuler(const Vec3& degrees);
Vec3 toEuler(const Quat& rotation);

// Rotation that looks along `forward` with `up` as near to up as it can be.
Quat lookRotation(const Vec3& forward, const Vec3& up = kUp);

// Angle in degrees between two rotations.
float angleBetween(const Quat& a, const Quat& b);

// Brings an angle in degrees into [0, 360).
float wrapDegrees(float degrees);

// Rounds half to even, as snapping tweens and the UI do.
float roundHalfEven(float v);

}  // namespace math
}  // namespace cardgame
