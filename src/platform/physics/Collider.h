#pragma once

#include <cstddef>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class RigidBody;

// What a world keeps on a collider while the collider is in it. A copy (an instantiated template)
// starts outside every world.
struct ColliderLink {
    BodyId body;               // in the PhysicsWorld
    bool inFlatWorld = false;  // in Physics2D
    size_t slot = 0;           // place in its world's list of colliders
    Ref<RigidBody> driver;     // the rigid body that moves by this collider's shape
    // The body's pose as last taken from, or given to, the object's Transform: a Transform that no
    // longer matches it was moved by the game.
    Vec3 position{0};
    Quat rotation = math::identity();

    ColliderLink() = default;
    ColliderLink(const ColliderLink&) {}
    ColliderLink& operator=(const ColliderLink&) { return *this; }
};

// A solid or trigger shape on its object, placed by the object's Transform (world position and
// rotation, sized by its lossy scale) and offset by `center` in the object's own space. Enabled on
// an active object it is in the run's PhysicsWorld: ray casts hit it and it takes part in contacts.
// Disabled, or on an inactive object, it is out of the world; contacts it had end without exits.
//
// Without a RigidBody on its object or a parent it is static and follows its Transform at every
// physics step. The first enabled collider of a rigid body (a solid one before a trigger; its own
// object's before its children's) is the shape the body moves by; its other colliders follow it.
// Colliders of one object, or of one rigid body, never meet each other.
//
// Contact calls go to every component of the collider's own object, enabled or not, so that a
// disabled component can switch itself on when something touches it.
class Collider : public Component {
  public:
    Vec3 center{0};
    bool isTrigger = false;
    // 0..31; a query finds the collider only if its layer mask has this bit (see RaycastFilter).
    int layer = 0;

    static void describe(TypeBuilder<Collider>& t);

    // The rigid body on this object or its nearest parent that has one; null for a static collider.
    Ref<RigidBody> attachedRigidBody() const;
    bool inWorld() const { return !link_.body.isNull() || link_.inFlatWorld; }

    // The shape in world units for the object's lossy scale.
    virtual PhysicsShape shape(const Vec3& scale) const = 0;
    // Flat colliders lie on the XY plane of a widget layer and meet only each other (see Physics2D).
    virtual bool flat() const { return false; }

    void onEnable() override;
    void onDisable() override;

  protected:
    Collider() = default;

  private:
    friend class PhysicsSceneSync;
    friend class Physics2D;
    ColliderLink link_;
};

}  // namespace cardgame
