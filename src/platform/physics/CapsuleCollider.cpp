/*
 * Makes a physics capsule from a radius and half the straight part between its caps.
 */
#include "platform/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"

namespace cardgame {

void CapsuleCollider::describe(TypeBuilder<CapsuleCollider>& t) {
    t.base<Collider>();
    t.name("CapsuleCollider");
    t.field("radius", &CapsuleCollider::radius);
    t.field("height", &CapsuleCollider::height);
}

PhysicsShape CapsuleCollider::shape(const Vec3& scale) const {
    const float r = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.z));
    const float length = std::fabs(height * scale.y);
    // Height 2 and radius 0.5 leave 0.5; height 1 and radius 1 would leave -0.5, so zero makes a
    // sphere.
    return PhysicsShape::capsule(r, std::max(0.0f, length * 0.5f - r));
}

}  // namespace cardgame
