/*
 * Buffers what callers ask of a body between physics steps and reads its state back from the
 * world. Forces and velocities go into `carrier_`, while sleep queries and waking go straight to
 * the dynamic body, if there is one. Enabling and disabling add the component to and remove it
 * from the world's scene sync.
 */
#include "platform/physics/RigidBody.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void RigidBody::describe(TypeBuilder<RigidBody>& t) {
    t.name("RigidBody");
    t.field("mass", &RigidBody::mass);
    t.field("useGravity", &RigidBody::useGravity);
    t.field("isKinematic", &RigidBody::isKinematic);
    t.field("constraints", &RigidBody::constraints);
}

PhysicsWorld* RigidBody::world() const {
    return runtime().findService<PhysicsWorld>();
}

// Returns a null id unless the carrying collider is in the world as a dynamic body, so a non-null
// result also tells callers that world() is not null.
BodyId RigidBody::dynamicBody() const {
    const Collider* c = carrier_.collider.get();
    PhysicsWorld* w = world();
    if (!c || !w || !c->inWorld()) return {};
    const BodyId id = PhysicsSceneSync::bodyOf(*c);
    if (id.isNull() || w->desc(id).type != BodyType::Dynamic) return {};
    return id;
}

void RigidBody::addForce(const Vec3& force, ForceMode mode) {
    // Mass is read now, not at the step: mass 2 and acceleration 3 store force 6. The tiny
    // substitute keeps a zero or negative mass from cancelling or reversing the push.
    const float m = mass > 0 ? mass : 1e-6f;
    switch (mode) {
        case ForceMode::Force:
            carrier_.force += force;
            break;
        case ForceMode::Acceleration:
            carrier_.force += force * m;
            break;
        case ForceMode::Impulse:
            carrier_.impulse += force;
            break;
        case ForceMode::VelocityChange:
            carrier_.impulse += force * m;
            break;
    }
}

Vec3 RigidBody::velocity() const {
    // A pending velocity wins, so a caller reads back what it has just set before any step has
    // run.
    if (carrier_.velocity) return *carrier_.velocity;
    const BodyId id = dynamicBody();
    return id.isNull() ? Vec3(0) : world()->velocity(id);
}

void RigidBody::setVelocity(const Vec3& velocity) {
    carrier_.velocity = velocity;
}

Vec3 RigidBody::angularVelocity() const {
    if (carrier_.angularVelocity) return *carrier_.angularVelocity;
    const BodyId id = dynamicBody();
    return id.isNull() ? Vec3(0) : world()->angularVelocity(id);
}

void RigidBody::setAngularVelocity(const Vec3& velocity) {
    carrier_.angularVelocity = velocity;
}

bool RigidBody::isSleeping() const {
    const BodyId id = dynamicBody();
    return !id.isNull() && world()->isSleeping(id);
}

void RigidBody::wakeUp() {
    const BodyId id = dynamicBody();
    if (!id.isNull()) world()->wake(id);
}

void RigidBody::onEnable() {
    runtime().service<PhysicsWorld>().scene()->add(*this);
}

void RigidBody::onDisable() {
    if (auto* w = world()) w->scene()->remove(*this);
}

}  // namespace cardgame
