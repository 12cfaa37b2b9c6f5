#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ContactPairs.h"
#include "platform/physics/PhysicsShape.h"
#include "platform/scene/Camera.h"

namespace cardgame {

class Runtime;
class PhysicsSceneSync;
struct RaycastFilter;
struct RaycastHit;

enum class BodyType {
    Static,     // never moves by itself; jumps where it is put
    Kinematic,  // moved by its owner; pushes dynamic bodies out of its way
    Dynamic,    // moved by gravity, forces and contacts
};

// How addForce turns its vector into motion. A force or an acceleration acts for one step only.
enum class ForceMode {
    Force,           // newtons: velocity change = force x step / mass
    Acceleration,    // m/s^2, whatever the mass
    Impulse,         // newton-seconds: velocity change = impulse / mass
    VelocityChange,  // m/s, whatever the mass
};

// Whether a ray cast stops at trigger volumes.
enum class TriggerHits { Hit, Ignore };

// Every body is on one of 32 layers; a query's layer mask has bit n set to look at layer n. Layers
// only choose what queries see: bodies on any layers still meet each other.
constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t layerBit(int layer) {
    return uint32_t{1} << layer;
}

// A body of a PhysicsWorld: a slot and a generation, so the id of a removed body matches nothing.
struct BodyId {
    uint32_t index = 0;
    uint32_t generation = 0;

    bool isNull() const { return index == 0; }
    uint64_t value() const { return (uint64_t{generation} << 32) | index; }
    friend bool operator==(const BodyId&, const BodyId&) = default;
};

struct BodyDesc {
    PhysicsShape shape;
    BodyType type = BodyType::Static;
    float mass = 1;        // dynamic bodies
    bool trigger = false;  // reports overlaps, pushes nothing
    bool gravity = true;   // dynamic bodies
    bool frozen = false;   // a dynamic body that does not move at all, while others still meet it
    uint64_t key = 0;      // the owner's name for the body in hits and events; 0 means the id's value
    uint64_t group = 0;    // bodies of the same non-zero group never meet each other
    int layer = 0;         // 0..kLayerCount-1

    friend bool operator==(const BodyDesc&, const BodyDesc&) = default;
};

// Which bodies a query looks at: those on a layer of the mask that are not in `ignore`, and
// triggers only when they count.
struct BodyFilter {
    uint32_t layerMask = kAllLayers;
    TriggerHits triggers = TriggerHits::Hit;
    std::vector<BodyId> ignore;
};

struct BodyHit {
    BodyId body;
    uint64_t key = 0;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

// The rigid-body world of one run, on Bullet: gravity of 9.81 m/s^2 down Y, one step of exactly
// 0.02 s per call with no interpolation, resting bodies put to sleep.
//
// After each step the pairs that touch (a trigger and anything; two solids unless both are static or
// both kinematic) are compared with the previous step's, and the differences are kept as contact
// events (keys of the two bodies in `a` and `b`) until taken. A kinematic body's touches of static and
// dynamic ones count as collisions, so a character moved by navigation still bumps into the walls that
// remove it; two kinematic bodies pass through each other unseen, as the people of a crowd do, whose
// spacing is the navigation's business.
//
// Made with a Runtime (runtime.service<PhysicsWorld>()), it is also the world of the scene's
// colliders and rigid bodies and steps them in every fixed step of the frame; see PhysicsSceneSync.
class PhysicsWorld {
  public:
    static constexpr float kStep = 0.02f;
    static constexpr float kGravity = -9.81f;
    static constexpr float kNoLimit = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- bodies ----
    BodyId addBody(const BodyDesc& desc, const Vec3& position, const Quat& rotation = math::identity());
    // Wakes what rested on the body; its contacts end without exit events.
    void removeBody(BodyId id);
    bool contains(BodyId id) const;
    size_t bodyCount() const;
    const BodyDesc& desc(BodyId id) const;
    // Changes a body in place: pose, velocity and contacts carry over.
    void setDesc(BodyId id, const BodyDesc& desc);

    Vec3 position(BodyId id) const;
    Quat rotation(BodyId id) const;
    // Static and dynamic bodies jump there (a dynamic one keeps its velocity); a kinematic body
    // sweeps there during the next step, so what it hits is pushed along.
    void setPose(BodyId id, const Vec3& position, const Quat& rotation);

    Vec3 velocity(BodyId id) const;
    void setVelocity(BodyId id, const Vec3& velocity);
    Vec3 angularVelocity(BodyId id) const;  // radians per second
    void setAngularVelocity(BodyId id, const Vec3& velocity);
    // Through the centre of mass; acts in the next step. Wakes the body.
    void addForce(BodyId id, const Vec3& force, ForceMode mode = ForceMode::Force);
    bool isSleeping(BodyId id) const;
    void wake(BodyId id);

    // ---- stepping ----
    void step();
    // Contact events of the steps since the last call, oldest first.
    std::vector<ContactEvent> takeEvents();

    // ---- queries ----
    // The closest body whose shape the ray enters within maxDistance. Bodies the ray starts inside are
    // not hit. `direction` need not have unit length.
    std::optional<BodyHit> castRay(const Vec3& origin, const Vec3& direction, float maxDistance = kNoLimit,
                                   TriggerHits triggers = TriggerHits::Hit) const;
    std::optional<BodyHit> castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                   const BodyFilter& filter) const;
    // The first body that `shape`, posed by `rotation`, meets moving in a straight line from `from` to
    // `to`: `distance` is how far it got, `normal` faces back along the way it came. A body the shape
    // already overlaps at `from` is met at once if the move goes deeper into it, and not at all if
    // the move leads out.
    std::optional<BodyHit> castShape(const PhysicsShape& shape, const Quat& rotation, const Vec3& from,
                                     const Vec3& to, const BodyFilter& filter = {}) const;
    // Each body that `shape` at `position` overlaps, with its deepest point: `normal` is the way out
    // for the shape and `distance` how far it has to go.
    std::vector<BodyHit> overlaps(const PhysicsShape& shape, const Vec3& position, const Quat& rotation,
                                  const BodyFilter& filter = {}) const;

    // ---- the scene's world (made with a Runtime) ----
    // The closest collider along the ray within maxDistance, as of the last physics step (moved
    // colliders catch up at the next one). Disabled colliders and those of inactive objects are not
    // in the world, so they are never hit.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance = kNoLimit,
                                      TriggerHits triggers = TriggerHits::Hit) const;
    // The same, looking only at the colliders the filter lets through.
    std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance, const RaycastFilter& filter) const;
    // Null for a world made without a Runtime.
    PhysicsSceneSync* scene() const { return scene_.get(); }

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    Runtime* runtime_ = nullptr;
    std::unique_ptr<PhysicsSceneSync> scene_;
};

}  // namespace cardgame
