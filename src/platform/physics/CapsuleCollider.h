#pragma once

#include "platform/physics/Collider.h"

namespace cardgame {

// A capsule standing along the object's Y axis: `height` is its whole length, end caps included.
// The object's Y scale stretches the length, the larger of its X and Z scales the radius; a capsule
// shorter than its width is a sphere.
class CapsuleCollider : public Collider {
  public:
    float radius = 0.5f;
    float height = 2.0f;

    static void describe(TypeBuilder<CapsuleCollider>& t);
    PhysicsShape shape(const Vec3& scale) const override;
};

}  // namespace cardgame
