#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class Collider;
class GameObject;
class RigidBody;
class Runtime;
struct RaycastFilter;

// Ties the scene's colliders and rigid bodies to the run's PhysicsWorld. Each fixed step of the
// frame: static colliders and kinematic bodies take their Transform's placement, and a dynamic body
// whose Transform the game moved jumps there; the world steps once; dynamic bodies that moved write
// their placement into their object's Transform; then the step's contact events go out, each to the
// components of both objects (trigger enter, stay and exit; collision enter).
class PhysicsSceneSync {
  public:
    PhysicsSceneSync(Runtime& runtime, PhysicsWorld& world);

    void step();

    // The collider a world key names, if it still exists.
    Collider* colliderOf(uint64_t key) const;
    static BodyId bodyOf(const Collider& collider);
    size_t colliderCount() const { return colliders_.size(); }
    // The world's filter for a scene filter: the bodies of the colliders under its ignored objects.
    BodyFilter bodyFilter(const RaycastFilter& filter) const;

    // Colliders and rigid bodies join when enabled on an active object and leave when disabled.
    void add(Collider& collider);
    void remove(Collider& collider);
    void add(RigidBody& body);
    void remove(RigidBody& body);

  private:
    struct Placement {
        BodyDesc desc;
        Vec3 scale{1};
        Vec3 position{0};
        Quat rotation = math::identity();
    };

    void collectBodyObjects();
    const GameObject* nearestBodyObject(const GameObject& object) const;
    Collider* chooseCarrier(RigidBody& body) const;
    Placement placementOf(Collider& collider) const;
    // Keeps the pose the collider's Transform gives its body, to tell the game's moves from ours.
    static void remember(Collider& collider);
    BodyId dynamicBodyOf(const RigidBody& body) const;
    void syncCollider(Collider& collider);
    void applyPending(RigidBody& body);
    void writeBack(RigidBody& body);

    Runtime& runtime_;
    PhysicsWorld& world_;
    std::vector<Ref<Collider>> colliders_;
    std::vector<Ref<RigidBody>> bodies_;
    // Objects carrying an enabled rigid body; gathered afresh before each use.
    std::vector<const GameObject*> bodyObjects_;
};

}  // namespace cardgame
