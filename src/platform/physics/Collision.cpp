/*
 * Answers questions about the other side of a collision through its collider, which must still
 * exist when asked; rigidBody() is null for a static one.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

GameObject& Collision::gameObject() const {
    return collider->gameObject();
}
Transform& Collision::transform() const {
    return collider->transform();
}
Ref<RigidBody> Collision::rigidBody() const {
    return collider->attachedRigidBody();
}

}  // namespace cardgame
