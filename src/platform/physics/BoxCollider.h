#pragma once

#include "platform/physics/Collider.h"

namespace cardgame {

// A box of `size` (full edge lengths in the object's own units) about `center`.
class BoxCollider : public Collider {
  public:
    Vec3 size{1};

    static void describe(TypeBuilder<BoxCollider>& t);
    PhysicsShape shape(const Vec3& scale) const override;
};

}  // namespace cardgame
