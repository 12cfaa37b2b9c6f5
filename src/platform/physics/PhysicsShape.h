#pragma once

#include <optional>

#include "platform/core/Math.h"

namespace cardgame {

// A collision shape in world units, centred on its body's origin and posed by the body's rotation.
// Capsules stand along their local Y axis.
struct PhysicsShape {
    enum class Kind { Box, Sphere, Capsule };

    Kind kind = Kind::Box;
    Vec3 halfExtents{0.5f};   // box
    float radius = 0.5f;      // sphere and capsule
    float halfHeight = 0.5f;  // capsule: half the distance between the centres of its end spheres

    static PhysicsShape box(const Vec3& halfExtents) { return {Kind::Box, halfExtents, 0, 0}; }
    static PhysicsShape sphere(float radius) { return {Kind::Sphere, Vec3(0), radius, 0}; }
    static PhysicsShape capsule(float radius, float halfHeight) {
        return {Kind::Capsule, Vec3(0), radius, halfHeight};
    }

    // Half the size of the box around the shape in its own space.
    Vec3 localHalfSize() const;

    friend bool operator==(const PhysicsShape&, const PhysicsShape&) = default;
};

struct ShapeRayHit {
    float distance = 0;
    Vec3 normal{0};  // outward, in the shape's own space
};

// Where a ray given in the shape's own space (unit direction) enters the shape, within maxDistance.
// A ray that starts inside the shape misses it: a tap or an aim from inside a volume looks past it.
std::optional<ShapeRayHit> intersectRay(const PhysicsShape& shape, const Vec3& origin, const Vec3& direction,
                                        float maxDistance);

}  // namespace cardgame
