/*
 * Answers each query by forwarding it to the hit collider at the time of the call, so `collider`
 * must still refer to one.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

GameObject& RaycastHit::gameObject() const {
    return collider->gameObject();
}
Transform& RaycastHit::transform() const {
    return collider->transform();
}
Ref<RigidBody> RaycastHit::rigidBody() const {
    return collider->attachedRigidBody();
}

}  // namespace cardgame
