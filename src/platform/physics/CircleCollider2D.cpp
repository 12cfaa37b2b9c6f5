/*
 * Makes a sphere, the kind by which Physics2D knows a circle: radius 0.5 at X scale 2 and Y scale
 * -3 gives 1.5.
 */
#include "platform/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"

namespace cardgame {

void CircleCollider2D::describe(TypeBuilder<CircleCollider2D>& t) {
    t.base<Collider>();
    t.name("CircleCollider2D");
    t.field("radius", &CircleCollider2D::radius);
}

PhysicsShape CircleCollider2D::shape(const Vec3& scale) const {
    return PhysicsShape::sphere(std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace cardgame
