/*
 * Makes a physics box of zero depth: size 4 by 2 at scale 0.5 gives half extents 1, 0.5 and 0.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/scene/FieldValues.h"

namespace cardgame {

void BoxCollider2D::describe(TypeBuilder<BoxCollider2D>& t) {
    t.base<Collider>();
    t.name("BoxCollider2D");
    t.field("size", &BoxCollider2D::size);
}

PhysicsShape BoxCollider2D::shape(const Vec3& scale) const {
    return PhysicsShape::box(Vec3(glm::abs(size * Vec2(scale)) * 0.5f, 0));
}

}  // namespace cardgame
