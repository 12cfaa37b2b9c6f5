#pragma once

#include "platform/physics/Collider2D.h"

namespace cardgame {

// A rectangle of `size` (width and height in the object's own units), turning with its object.
class BoxCollider2D : public Collider2D {
  public:
    Vec2 size{1};

    static void describe(TypeBuilder<BoxCollider2D>& t);
    PhysicsShape shape(const Vec3& scale) const override;
};

}  // namespace cardgame
