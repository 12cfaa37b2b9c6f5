#pragma once

#include "platform/physics/Collider2D.h"

namespace cardgame {

// A circle; the larger of its object's X and Y scales sizes it, so it stays round.
class CircleCollider2D : public Collider2D {
  public:
    float radius = 0.5f;

    static void describe(TypeBuilder<CircleCollider2D>& t);
    PhysicsShape shape(const Vec3& scale) const override;
};

}  // namespace cardgame
