#pragma once

#include "platform/physics/Collider.h"

namespace cardgame {

// A flat collider for widget layers: it lies on the XY plane of its object's placement (see
// Physics2D), offset by center.x and center.y, and meets only other flat colliders. Contacts
// where at least one of the two is a trigger reach both objects through the same trigger calls as
// solid colliders; flat colliders have no dynamics, so two solid ones never report a contact.
class Collider2D : public Collider {
  public:
    bool flat() const final { return true; }

  protected:
    Collider2D() = default;
};

}  // namespace cardgame
