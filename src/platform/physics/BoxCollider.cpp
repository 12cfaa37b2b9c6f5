/*
 * Makes a physics box from half extents: size 2 at scale -3 gives 3, the sign dropped.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/scene/FieldValues.h"

namespace cardgame {

void BoxCollider::describe(TypeBuilder<BoxCollider>& t) {
    t.base<Collider>();
    t.name("BoxCollider");
    t.field("size", &BoxCollider::size);
}

PhysicsShape BoxCollider::shape(const Vec3& scale) const {
    return PhysicsShape::box(glm::abs(size * scale) * 0.5f);
}

}  // namespace cardgame
