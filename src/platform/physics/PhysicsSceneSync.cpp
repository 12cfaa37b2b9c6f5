#include "platform/physics/PhysicsSceneSync.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/ContactDelivery.h"
#include "platform/physics/RaycastFilter.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

PhysicsSceneSync::PhysicsSceneSync(Runtime& runtime, PhysicsWorld& world)
    : runtime_(runtime), world_(world) {}

// Gives the null id for a collider that has not joined or has left.
BodyId PhysicsSceneSync::bodyOf(const Collider& collider) {
    return collider.link_.body;
}

Collider* PhysicsSceneSync::colliderOf(uint64_t key) const {
    return colliderByKey(runtime_, key);
}

BodyFilter PhysicsSceneSync::bodyFilter(const RaycastFilter& filter) const {
    BodyFilter out;
    out.layerMask = filter.layerMask;
    out.triggers = filter.triggers;
    for (const Ref<GameObject>& object : filter.ignore)
        if (object)
            for (const Ref<Collider>& c : object->getComponentsInChildren<Collider>())
                if (!c->link_.body.isNull()) out.ignore.push_back(c->link_.body);
    return out;
}

// ---- joining and leaving ----

void PhysicsSceneSync::add(Collider& collider) {
    ColliderLink& link = collider.link_;
    // The body id doubles as the joined mark, so a second add makes no second body.
    if (!link.body.isNull()) return;
    // placementOf() looks for a rigid body above the collider, and bodies may have come or gone
    // since the last step, so the list is rebuilt first.
    collectBodyObjects();
    link.slot = colliders_.size();
    colliders_.emplace_back(&collider);
    // It starts static (or following its rigid body); the next step makes a carrier dynamic.
    const Placement p = placementOf(collider);
    link.body = world_.addBody(p.desc, p.position, p.rotation);
    // The starting pose is noted so that the first sync does not take it for a move by the game.
    link.position = p.position;
    link.rotation = p.rotation;
}

void PhysicsSceneSync::remove(Collider& collider) {
    ColliderLink& link = collider.link_;
    if (link.body.isNull()) return;
    world_.removeBody(link.body);
    link.body = {};
    // The last entry fills the gap, so removal needs no search. With A, B and C listed and B
    // leaving, C goes to slot 1 and its stored slot becomes 1; if the collider is itself last,
    // only the pop has an effect.
    if (link.slot < colliders_.size() && colliders_[link.slot].get() == &collider) {
        colliders_[link.slot] = colliders_.back();
        if (Collider* moved = colliders_[link.slot].get()) moved->link_.slot = link.slot;
        colliders_.pop_back();
    }
    // Both ends are cut, which leaves the rigid body without a carrier until the next step chooses
    // one.
    if (RigidBody* body = link.driver.get()) body->carrier_.collider = nullptr;
    link.driver = nullptr;
}

// Only lists the rigid body. No collider is linked to it here; that waits for the next step.
void PhysicsSceneSync::add(RigidBody& body) {
    if (body.carrier_.registered) return;
    body.carrier_.registered = true;
    body.carrier_.slot = bodies_.size();
    bodies_.emplace_back(&body);
}

void PhysicsSceneSync::remove(RigidBody& body) {
    RigidBody::Carrier& carrier = body.carrier_;
    if (!carrier.registered) return;
    carrier.registered = false;
    if (carrier.slot < bodies_.size() && bodies_[carrier.slot].get() == &body) {
        bodies_[carrier.slot] = bodies_.back();
        if (RigidBody* moved = bodies_[carrier.slot].get()) moved->carrier_.slot = carrier.slot;
        bodies_.pop_back();
    }
    // The former carrier stays in the world. With no driver, the next sync makes it static, or
    // kinematic if another rigid body sits on its object or above it.
    if (Collider* c = carrier.collider.get()) c->link_.driver = nullptr;
    carrier.collider = nullptr;
}

// ---- the step ----

void PhysicsSceneSync::step() {
    collectBodyObjects();
    // Carriers are chosen afresh in every step, since colliders may have been enabled, disabled,
    // reparented or turned into triggers since the last one.
    for (const auto& ref : bodies_) {
        RigidBody* body = ref.get();
        if (!body) continue;
        Collider* chosen = chooseCarrier(*body);
        Collider* old = body->carrier_.collider.get();
        if (chosen == old) continue;
        // The old carrier may already have been claimed by a body earlier in this loop; that newer
        // link must stay.
        if (old && old->link_.driver.get() == body) old->link_.driver = nullptr;
        if (chosen) chosen->link_.driver = Ref<RigidBody>(body);
        body->carrier_.collider = chosen;
    }
    // Every driver link must be settled by now, because it decides which bodies are dynamic.
    for (const auto& ref : colliders_)
        if (Collider* c = ref.get()) syncCollider(*c);
    // Comes after the sync: a push meant for a body that is not yet dynamic in the world would be
    // dropped.
    for (const auto& ref : bodies_)
        if (RigidBody* body = ref.get()) applyPending(*body);

    world_.step();

    // Transforms are written before the events go out, so that handlers find the objects where
    // this step left them.
    for (const auto& ref : bodies_)
        if (RigidBody* body = ref.get()) writeBack(*body);
    deliverContacts(runtime_, world_.takeEvents());
}

void PhysicsSceneSync::collectBodyObjects() {
    bodyObjects_.clear();
    for (const auto& ref : bodies_)
        if (const RigidBody* body = ref.get()) bodyObjects_.push_back(&body->gameObject());
}

// Walks from the object itself up through its parents and stops at the first one that carries a
// listed rigid body. Relies on collectBodyObjects() having run.
const GameObject* PhysicsSceneSync::nearestBodyObject(const GameObject& object) const {
    if (bodyObjects_.empty()) return nullptr;
    for (const GameObject* o = &object; o; o = o->transform().parent().get())
        if (std::find(bodyObjects_.begin(), bodyObjects_.end(), o) != bodyObjects_.end()) return o;
    return nullptr;
}

// Picks the collider whose body will move for this rigid body, or null if there is none. The order
// is a solid collider on the object, a solid one on a child, a trigger on the object, a trigger on
// a child. An object with its own trigger and a solid box on a child is thus carried by the box.
Collider* PhysicsSceneSync::chooseCarrier(RigidBody& body) const {
    const GameObject& owner = body.gameObject();
    Collider* firstTrigger = nullptr;
    auto usable = [](const Collider* c) { return c && !c->flat() && !c->link_.body.isNull(); };
    for (const auto& component : owner.components()) {
        auto* c = dynamic_cast<Collider*>(component.get());
        if (!usable(c)) continue;
        if (!c->isTrigger) return c;
        if (!firstTrigger) firstTrigger = c;
    }
    if (owner.transform().childCount() == 0) return firstTrigger;
    Collider* firstChildTrigger = nullptr;
    for (const auto& ref : owner.getComponentsInChildren<Collider>()) {
        Collider* c = ref.get();
        // A child whose nearest rigid body is on another object belongs to that one, so nested
        // rigid bodies do not compete for a carrier.
        if (!usable(c) || &c->gameObject() == &owner || nearestBodyObject(c->gameObject()) != &owner)
            continue;
        if (!c->isTrigger) return c;
        if (!firstChildTrigger) firstChildTrigger = c;
    }
    return firstTrigger ? firstTrigger : firstChildTrigger;
}

PhysicsSceneSync::Placement PhysicsSceneSync::placementOf(Collider& collider) const {
    const GameObject& object = collider.gameObject();
    const Transform& t = object.transform();
    Placement p;
    p.scale = t.lossyScale();
    p.desc.shape = collider.shape(p.scale);
    p.desc.trigger = collider.isTrigger;
    p.desc.key = collider.handle().key();
    p.desc.layer = std::clamp(collider.layer, 0, kLayerCount - 1);
    if (const RigidBody* body = collider.link_.driver.get()) {
        p.desc.group = body->gameObject().handle().key();
        if (body->isKinematic) {
            p.desc.type = BodyType::Kinematic;
        } else {
            p.desc.type = BodyType::Dynamic;
            p.desc.mass = body->mass;
            p.desc.gravity = body->useGravity;
            p.desc.frozen = body->constraints == MotionConstraints::FreezeAll;
        }
    } else if (const GameObject* owner = nearestBodyObject(object)) {
        // Further colliders of a rigid body ride along with it.
        p.desc.type = BodyType::Kinematic;
        p.desc.group = owner->handle().key();
    } else {
        p.desc.type = BodyType::Static;
        p.desc.group = object.handle().key();
    }
    p.rotation = t.rotation();
    p.position = t.position() + p.rotation * (collider.center * p.scale);
    return p;
}

// Must compute the pose exactly as placementOf() does. syncCollider() compares the two without
// tolerance, and a rounding difference would count as a move and keep the body awake.
void PhysicsSceneSync::remember(Collider& collider) {
    const Transform& t = collider.transform();
    collider.link_.rotation = t.rotation();
    collider.link_.position = t.position() + collider.link_.rotation * (collider.center * t.lossyScale());
}

// Reads the type from the world and not from isKinematic, so the answer is what the last sync set
// up. No carrier, or a carrier that is not dynamic, gives the null id.
BodyId PhysicsSceneSync::dynamicBodyOf(const RigidBody& body) const {
    const Collider* c = body.carrier_.collider.get();
    if (!c || c->link_.body.isNull() || world_.desc(c->link_.body).type != BodyType::Dynamic) return {};
    return c->link_.body;
}

void PhysicsSceneSync::syncCollider(Collider& collider) {
    ColliderLink& link = collider.link_;
    const Placement p = placementOf(collider);
    world_.setDesc(link.body, p.desc);
    // Setting an unchanged pose would wake a resting dynamic body in every step.
    if (p.position != link.position || p.rotation != link.rotation) {
        world_.setPose(link.body, p.position, p.rotation);
        link.position = p.position;
        link.rotation = p.rotation;
    }
    if (RigidBody* body = link.driver.get()) {
        RigidBody::Carrier& carrier = body->carrier_;
        // The offset places the carrier as seen from the rigid body's object, and writeBack()
        // undoes it. It is taken anew in each sync because a child can move or a scale change. An
        // unturned object at (5, 0, 0) with its carrier at (5, 2, 0) gets the offset (0, 2, 0).
        if (&body->gameObject() == &collider.gameObject()) {
            carrier.offsetRotation = math::identity();
            carrier.offsetPosition = collider.center * p.scale;
        } else {
            const Transform& t = body->transform();
            const Quat inverse = glm::inverse(t.rotation());
            carrier.offsetRotation = inverse * p.rotation;
            carrier.offsetPosition = inverse * (p.position - t.position());
        }
    }
}

void PhysicsSceneSync::applyPending(RigidBody& body) {
    RigidBody::Carrier& carrier = body.carrier_;
    const BodyId id = dynamicBodyOf(body);
    // Without a dynamic body, velocities stay queued for a later step. A frozen body uses them up
    // with no effect.
    if (!id.isNull()) {
        // Velocities go in before the pushes, so that an impulse asked for in the same step adds
        // to the new velocity and is not overwritten by it.
        if (carrier.velocity) world_.setVelocity(id, *carrier.velocity);
        if (carrier.angularVelocity) world_.setAngularVelocity(id, *carrier.angularVelocity);
        carrier.velocity.reset();
        carrier.angularVelocity.reset();
        if (carrier.force != Vec3(0)) world_.addForce(id, carrier.force, ForceMode::Force);
        if (carrier.impulse != Vec3(0)) world_.addForce(id, carrier.impulse, ForceMode::Impulse);
    }
    // A push lasts one step, taken or not.
    carrier.force = Vec3(0);
    carrier.impulse = Vec3(0);
}

void PhysicsSceneSync::writeBack(RigidBody& body) {
    const BodyId id = dynamicBodyOf(body);
    if (id.isNull() || world_.isSleeping(id)) return;
    Collider& collider = *body.carrier_.collider;
    const Vec3 position = world_.position(id);
    const Quat rotation = world_.rotation(id);
    // The body's rotation is the object's times the offset, so the inverse offset goes on the
    // right. Normalizing keeps rounding errors from growing step by step.
    const Quat objectRotation = glm::normalize(rotation * glm::inverse(body.carrier_.offsetRotation));
    // The offset is in the object's space, so the new rotation turns it before it is taken off. A
    // body at (5, 2, 0) with offset (0, 2, 0) and no turn puts the object at (5, 0, 0).
    body.transform().setPositionAndRotation(position - objectRotation * body.carrier_.offsetPosition,
                                            objectRotation);
    // What the Transform says now (it may round) is what the next step must find, or it is a move by
    // the game.
    remember(collider);
}

}  // namespace cardgame
