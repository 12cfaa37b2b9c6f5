#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class Collider;
class GameObject;
class RigidBody;
class Transform;

// What a component hears when its object's collider starts touching a solid one.
struct Collision {
    Ref<Collider> collider;  // the other one
    Vec3 point{0};
    Vec3 normal{0};  // from the other collider toward this one

    GameObject& gameObject() const;
    Transform& transform() const;
    Ref<RigidBody> rigidBody() const;
};

}  // namespace cardgame
