/*
 * Sizes a sphere from its radius and the object's scale, and adds the radius to the fields of the
 * base collider.
 */
#include "platform/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"

namespace cardgame {

void SphereCollider::describe(TypeBuilder<SphereCollider>& t) {
    t.base<Collider>();
    t.name("SphereCollider");
    t.field("radius", &SphereCollider::radius);
}

PhysicsShape SphereCollider::shape(const Vec3& scale) const {
    // Mirrored axes count by size: radius 0.5 at scale (1, -3, 2) gives 1.5.
    const Vec3 s = glm::abs(scale);
    return PhysicsShape::sphere(std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace cardgame
