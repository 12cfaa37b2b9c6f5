#include "platform/physics/Collider.h"

#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Collider::describe(TypeBuilder<Collider>& t) {
    t.field("center", &Collider::center);
    t.field("isTrigger", &Collider::isTrigger);
    t.field("layer", &Collider::layer);
}

Ref<RigidBody> Collider::attachedRigidBody() const {
    // While a world has named a driver, that answer spares the walk up the parents.
    if (link_.driver) return link_.driver;
    // A disabled or inactive body is passed over, so one further up can be found.
    for (Ref<GameObject> o(&gameObject()); o; o = o->transform().parent())
        if (auto body = o->getComponent<RigidBody>(); body && body->isActiveAndEnabled()) return body;
    return {};
}

void Collider::onEnable() {
    if (flat())
        runtime().service<Physics2D>().add(*this);
    else
        runtime().service<PhysicsWorld>().scene()->add(*this);
}

void Collider::onDisable() {
    if (flat()) {
        // Without a world there is nothing to leave.
        if (auto* world = runtime().findService<Physics2D>()) world->remove(*this);
    } else if (auto* world = runtime().findService<PhysicsWorld>()) {
        world->scene()->remove(*this);
    }
}

}  // namespace cardgame
