#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// The collider a ray reached first, and where.
struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};  // of the surface hit, facing the ray's origin
    float distance = 0;

    GameObject& gameObject() const;
    Transform& transform() const;
    Ref<RigidBody> rigidBody() const;
};

}  // namespace cardgame
