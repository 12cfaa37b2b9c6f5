#pragma once

#include "platform/physics/Collider.h"

namespace cardgame {

// A sphere about `center`; the largest axis of the object's scale sizes it, so it stays round.
class SphereCollider : public Collider {
  public:
    float radius = 0.5f;

    static void describe(TypeBuilder<SphereCollider>& t);
    PhysicsShape shape(const Vec3& scale) const override;
};

}  // namespace cardgame
