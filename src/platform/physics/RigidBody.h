#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Collider;

enum class MotionConstraints { None, FreezeAll };

// Makes its object move by physics: gravity, forces and contacts move the object's Transform after
// every physics step, by the shape of its first collider (see Collider). A kinematic body is moved by
// its Transform instead and pushes dynamic bodies out of its way. Frozen (FreezeAll), a body stays
// where its Transform puts it, and others bounce off it.
//
// Settings, forces and velocities given between two steps take effect at the next step, settings
// first: freeing a frozen body and pushing it in the same frame moves it.
class RigidBody : public Component {
  public:
    float mass = 1;  // kilograms
    bool useGravity = true;
    bool isKinematic = false;
    MotionConstraints constraints = MotionConstraints::None;

    static void describe(TypeBuilder<RigidBody>& t);

    // A force acts for one step: velocity change = force x 0.02 s / mass.
    void addForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    Vec3 velocity() const;
    void setVelocity(const Vec3& velocity);
    Vec3 angularVelocity() const;  // radians per second
    void setAngularVelocity(const Vec3& velocity);
    bool isSleeping() const;
    void wakeUp();

    // The collider whose shape this body moves by; null before the first step after one is enabled.
    Ref<Collider> collider() const { return carrier_.collider; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class PhysicsSceneSync;

    // Where the world keeps this body; a copy starts unregistered, with nothing pending.
    struct Carrier {
        Ref<Collider> collider;
        size_t slot = 0;
        bool registered = false;
        // The carrying collider's pose relative to this object's, taken before each step.
        Vec3 offsetPosition{0};
        Quat offsetRotation = math::identity();
        // Given between steps, applied at the next one.
        Vec3 force{0};
        Vec3 impulse{0};
        std::optional<Vec3> velocity;
        std::optional<Vec3> angularVelocity;

        Carrier() = default;
        Carrier(const Carrier&) {}
        Carrier& operator=(const Carrier&) { return *this; }
    };

    // The carrying collider's body while it is dynamic in the world.
    BodyId dynamicBody() const;
    PhysicsWorld* world() const;

    Carrier carrier_;
};

}  // namespace cardgame
