#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/RaycastFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

btVector3 bt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
btQuaternion bt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
Vec3 vec(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
Quat quat(const btQuaternion& q) {
    // Set by name because GLM's constructor takes w first by default, while Bullet's takes it
    // last.
    Quat out;
    out.x = q.x();
    out.y = q.y();
    out.z = q.z();
    out.w = q.w();
    return out;
}

// A body slower than these for Bullet's deactivation time (two seconds) goes to sleep. Lower values
// keep piles of boxes awake for many seconds on the solver's small jitters.
constexpr float kSleepLinear = 0.2f;   // m/s
constexpr float kSleepAngular = 0.3f;  // rad/s
// Shapes nearer than this count as touching: resting contacts sit a hair apart or a hair inside.
constexpr float kTouchDistance = 0.005f;
constexpr int kSolverIterations = 6;
// Bullet needs shapes of some size; a collider of zero size becomes one this small.
constexpr float kMinSize = 1e-4f;

std::unique_ptr<btCollisionShape> makeShape(const PhysicsShape& s) {
    switch (s.kind) {
        case PhysicsShape::Kind::Box:
            return std::make_unique<btBoxShape>(bt(glm::max(s.halfExtents, Vec3(kMinSize))));
        case PhysicsShape::Kind::Sphere:
            return std::make_unique<btSphereShape>(std::max(s.radius, kMinSize));
        case PhysicsShape::Kind::Capsule:
            // Bullet takes the full distance between the end centres, so a half height of 0.5 goes
            // in as 1.
            return std::make_unique<btCapsuleShape>(std::max(s.radius, kMinSize),
                                                    2 * std::max(s.halfHeight, 0.0f));
    }
    throw std::logic_error("unknown shape kind");
}

// Where a ray (with per-axis inverse direction) enters a box, if it does before maxT.
bool enterAabb(const btVector3& mins, const btVector3& maxs, const Vec3& o, const Vec3& inv, float maxT,
               float& enter) {
    // Starting from 0 lets a ray that begins inside the box enter it at 0, as the outer boxes of a
    // tree often hold the origin. A box from 2 to 4 along the ray with maxT 3 leaves the span 2 to
    // 3, entered at 2.
    float t0 = 0;
    float t1 = maxT;
    for (int i = 0; i < 3; ++i) {
        float a = (mins[i] - o[i]) * inv[i];
        float b = (maxs[i] - o[i]) * inv[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
    }
    // Written on a miss too, since castRay() compares the entries of both children before it looks
    // at which were reached.
    enter = t0;
    return t0 <= t1;
}

}  // namespace

struct PhysicsWorld::Impl {
    struct Body {
        // Declared before the object, which points at it, so that the object is destroyed first.
        std::unique_ptr<btCollisionShape> shape;
        std::unique_ptr<btRigidBody> object;
        BodyDesc desc;
        // Counts the bodies this slot has held. The first gets 1 and the next 2, so an id kept
        // from the first no longer matches.
        uint32_t generation = 0;
        bool live = false;
    };

    // Decides which pairs of bodies the broadphase hands to collision detection at all.
    struct PairFilter : btOverlapFilterCallback {
        const Impl* impl = nullptr;
        bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
            return impl->mayMeet(indexOf(p0), indexOf(p1));
        }
    };

    // A store holds a few hundred bodies, with a few dozen touching at once; Bullet's default pools
    // of 4096 contacts and pair algorithms, written through when made, cost 4 MB resident. Past
    // these, Bullet takes more from the heap.
    static btDefaultCollisionConstructionInfo pools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = 256;
        info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
        return info;
    }

    PairFilter filter;
    btDefaultCollisionConfiguration config{pools()};
    btCollisionDispatcher dispatcher{&config};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
    std::vector<Body> bodies = std::vector<Body>(1);  // slot 0 stays empty: index 0 is the null id
    std::vector<uint32_t> freeSlots;
    size_t liveCount = 0;
    ContactPairs pairs;
    std::vector<ContactEvent> events;
    mutable std::vector<std::pair<const btDbvtNode*, float>> rayStack;

    Impl() {
        // The filter reads body descriptions through this pointer, so it is set before the first
        // body can be added.
        filter.impl = this;
        world.setGravity(btVector3(0, kGravity, 0));
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Resting and static bodies keep their bounds; the ones we move get theirs updated when moved.
        world.setForceUpdateAllAabbs(false);
        // Six solver passes hold the stacks a casual game builds; Bullet's default of ten costs a pile
        // of fifty boxes about a sixth more per step.
        world.getSolverInfo().m_numIterations = kSolverIterations;
    }

    // The body list is destroyed before the Bullet world, so the world must let go of its bodies
    // first.
    ~Impl() {
        for (Body& b : bodies)
            if (b.object) world.removeRigidBody(b.object.get());
    }

    static uint32_t indexOf(const btBroadphaseProxy* proxy) {
        return static_cast<uint32_t>(
            static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex());
    }

    bool mayMeet(uint32_t i, uint32_t j) const {
        const BodyDesc& a = bodies[i].desc;
        const BodyDesc& b = bodies[j].desc;
        if (a.group != 0 && a.group == b.group) return false;
        return a.trigger || b.trigger || solidsMeet(a, b);
    }

    // Solids that are not dynamic meet only the other kind (a walker and a wall), never their own:
    // neither pushes the other, and a street of walkers would otherwise make pairs by the hundred,
    // each looked at again every step.
    static bool solidsMeet(const BodyDesc& a, const BodyDesc& b) {
        return a.type == BodyType::Dynamic || b.type == BodyType::Dynamic || a.type != b.type;
    }

    // Whether a query with this filter looks at the body behind the proxy. The body's layer is its
    // proxy's filter group, so Bullet's own queries see the same layers.
    bool passes(const BodyFilter& filter, const btBroadphaseProxy* proxy) const {
        if ((static_cast<uint32_t>(proxy->m_collisionFilterGroup) & filter.layerMask) == 0) return false;
        const uint32_t index = indexOf(proxy);
        const Body& b = bodies[index];
        if (b.desc.trigger && filter.triggers == TriggerHits::Ignore) return false;
        const BodyId id{index, b.generation};
        return std::find(filter.ignore.begin(), filter.ignore.end(), id) == filter.ignore.end();
    }

    BodyId idOf(const btCollisionObject* object) const {
        const uint32_t index = static_cast<uint32_t>(object->getUserIndex());
        return {index, bodies[index].generation};
    }

    // Turns away the null id, an index past the end, a freed slot and an old generation, so
    // whoever gets a reference has a live body.
    Body& get(BodyId id) {
        if (id.index == 0 || id.index >= bodies.size() || !bodies[id.index].live ||
            bodies[id.index].generation != id.generation)
            throw std::invalid_argument("no such physics body");
        return bodies[id.index];
    }
    const Body& get(BodyId id) const { return const_cast<Impl*>(this)->get(id); }

    // A body described without a key goes by its own id's value in contacts and ray hits.
    uint64_t keyOf(uint32_t index) const {
        const Body& b = bodies[index];
        return b.desc.key != 0 ? b.desc.key : BodyId{index, b.generation}.value();
    }

    void build(uint32_t index, const btTransform& pose, const btVector3& velocity, const btVector3& spin) {
        Body& b = bodies[index];
        const BodyDesc& d = b.desc;
        const bool dynamic = d.type == BodyType::Dynamic;
        b.shape = makeShape(d.shape);
        const float mass = dynamic ? std::max(d.mass, 1e-6f) : 0.0f;
        btVector3 inertia(0, 0, 0);
        if (dynamic) b.shape->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, b.shape.get(), inertia);
        info.m_startWorldTransform = pose;
        info.m_linearSleepingThreshold = kSleepLinear;
        info.m_angularSleepingThreshold = kSleepAngular;
        b.object = std::make_unique<btRigidBody>(info);
        btRigidBody& o = *b.object;
        int flags = o.getCollisionFlags();
        // A kinematic body must not also count as static, or Bullet never works out its velocity.
        if (d.type == BodyType::Kinematic)
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        if (d.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        o.setCollisionFlags(flags);
        // No gyroscopic terms: boxes and capsules tumble well enough without them, and cheaper.
        o.setFlags(0);
        o.setUserIndex(static_cast<int>(index));
        // Which pairs meet is up to PairFilter; the group only carries the layer for queries.
        world.addRigidBody(&o, static_cast<int>(layerBit(d.layer)), -1);
        applyMotion(b);
        if (dynamic && !d.frozen) {
            o.setLinearVelocity(velocity);
            o.setAngularVelocity(spin);
        }
        // Triggers stay awake so that they keep seeing resting and static bodies.
        if (d.trigger) o.forceActivationState(DISABLE_DEACTIVATION);
    }

    // Gravity and freezing, which can change without rebuilding the body.
    void applyMotion(Body& b) {
        if (b.desc.type != BodyType::Dynamic) return;
        btRigidBody& o = *b.object;
        // The flag keeps the world from giving the body its own gravity again, and the call below
        // sets the value that acts on it now.
        o.setFlags(b.desc.gravity ? o.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                                  : o.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        o.setGravity(b.desc.gravity ? btVector3(0, kGravity, 0) : btVector3(0, 0, 0));
        // A zero factor cancels forces and impulses, so a frozen body stays dynamic but is not
        // pushed around. It does not stop motion the body already has, hence the cleared
        // velocities below.
        const btScalar factor = b.desc.frozen ? 0 : 1;
        o.setLinearFactor(btVector3(factor, factor, factor));
        o.setAngularFactor(btVector3(factor, factor, factor));
        if (b.desc.frozen) {
            o.setLinearVelocity(btVector3(0, 0, 0));
            o.setAngularVelocity(btVector3(0, 0, 0));
        }
    }

    // Bodies resting on one that goes away or moves must not hang in the air asleep.
    void wakeTouching(const btCollisionObject* object) {
        // Goes through the manifolds of the whole world, so the cost grows with all contacts and
        // not just this body's. A manifold can exist for bodies that are near but not touching,
        // and those are woken as well.
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const btCollisionObject* other = m->getBody0() == object   ? m->getBody1()
                                             : m->getBody1() == object ? m->getBody0()
                                                                       : nullptr;
            if (other && !other->isStaticOrKinematicObject())
                const_cast<btCollisionObject*>(other)->activate(true);
        }
    }

    void unbuild(Body& b) {
        // Neighbours are found through the manifolds, which go when the body is removed, so waking
        // comes first.
        wakeTouching(b.object.get());
        world.removeRigidBody(b.object.get());
        b.object.reset();
        b.shape.reset();
    }

    void collectContacts() {
        std::vector<Touch> touching;
        const int count = dispatcher.getNumManifolds();
        for (int i = 0; i < count; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            const uint32_t ia = static_cast<uint32_t>(m->getBody0()->getUserIndex());
            const uint32_t ib = static_cast<uint32_t>(m->getBody1()->getUserIndex());
            const BodyDesc& da = bodies[ia].desc;
            const BodyDesc& db = bodies[ib].desc;
            const bool trigger = da.trigger || db.trigger;
            if (!trigger && !solidsMeet(da, db)) continue;
            int deepest = -1;
            for (int k = 0; k < m->getNumContacts(); ++k)
                if (deepest < 0 ||
                    m->getContactPoint(k).getDistance() < m->getContactPoint(deepest).getDistance())
                    deepest = k;
            if (deepest >= 0 && m->getContactPoint(deepest).getDistance() <= kTouchDistance) {
                const btManifoldPoint& p = m->getContactPoint(deepest);
                touching.push_back({keyOf(ia), keyOf(ib), trigger,
                                    vec((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f),
                                    vec(p.m_normalWorldOnB)});
            }
            // Bullet keeps a point from where a body entered a volume for as long as it moves on
            // inward, so a trigger pair starts every step afresh; triggers never sleep, so it is
            // always looked at again.
            if (trigger) m->clearManifold();
        }
        pairs.update(std::move(touching), events);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::PhysicsWorld(Runtime& runtime) : PhysicsWorld() {
    runtime_ = &runtime;
    scene_ = std::make_unique<PhysicsSceneSync>(runtime, *this);
    runtime.hooks().plug(FrameSlot::Physics3D, [this] { scene_->step(); });
}

// Defined here, where Impl and PhysicsSceneSync are complete types, as their unique_ptrs need for
// deletion.
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::addBody(const BodyDesc& desc, const Vec3& position, const Quat& rotation) {
    uint32_t index;
    if (!impl_->freeSlots.empty()) {
        index = impl_->freeSlots.back();
        impl_->freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(impl_->bodies.size());
        impl_->bodies.emplace_back();
    }
    // Taken only after the list has grown, because growing it can move the entries.
    Impl::Body& b = impl_->bodies[index];
    b.live = true;
    ++b.generation;
    b.desc = desc;
    impl_->build(index, btTransform(bt(rotation), bt(position)), btVector3(0, 0, 0), btVector3(0, 0, 0));
    ++impl_->liveCount;
    return {index, b.generation};
}

void PhysicsWorld::removeBody(BodyId id) {
    Impl::Body& b = impl_->get(id);
    const uint64_t key = impl_->keyOf(id.index);
    impl_->unbuild(b);
    b.live = false;
    impl_->pairs.forget(key);
    // The generation stays as it is until the slot is used again. Ids of the removed body fail
    // first because the slot is not live, and later because the generation differs.
    impl_->freeSlots.push_back(id.index);
    --impl_->liveCount;
}

// Makes the same checks as the lookup the other methods use, but answers false where that one
// throws.
bool PhysicsWorld::contains(BodyId id) const {
    return id.index != 0 && id.index < impl_->bodies.size() && impl_->bodies[id.index].live &&
           impl_->bodies[id.index].generation == id.generation;
}

size_t PhysicsWorld::bodyCount() const {
    return impl_->liveCount;
}

// The reference points into the body list, so it must not be kept across an addBody() call.
const BodyDesc& PhysicsWorld::desc(BodyId id) const {
    return impl_->get(id).desc;
}

void PhysicsWorld::setDesc(BodyId id, const BodyDesc& desc) {
    Impl::Body& b = impl_->get(id);
    if (b.desc == desc) return;
    const BodyDesc& old = b.desc;
    if (old.key != desc.key) impl_->pairs.forget(impl_->keyOf(id.index));
    const bool rebuild = old.shape != desc.shape || old.type != desc.type || old.trigger != desc.trigger ||
                         old.group != desc.group || old.key != desc.key ||
                         (desc.type == BodyType::Dynamic && old.mass != desc.mass);
    if (!rebuild) {
        b.desc = desc;
        b.object->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(layerBit(desc.layer));
        if (desc.type == BodyType::Dynamic) {
            impl_->applyMotion(b);
            b.object->activate(true);
        }
        return;
    }
    const btTransform pose = b.object->getWorldTransform();
    const btVector3 velocity = b.object->getLinearVelocity();
    const btVector3 spin = b.object->getAngularVelocity();
    impl_->unbuild(b);
    b.desc = desc;
    impl_->build(id.index, pose, velocity, spin);
}

Vec3 PhysicsWorld::position(BodyId id) const {
    return vec(impl_->get(id).object->getWorldTransform().getOrigin());
}

Quat PhysicsWorld::rotation(BodyId id) const {
    return quat(impl_->get(id).object->getWorldTransform().getRotation());
}

void PhysicsWorld::setPose(BodyId id, const Vec3& position, const Quat& rotation) {
    Impl::Body& b = impl_->get(id);
    btRigidBody& o = *b.object;
    const btTransform pose(bt(rotation), bt(position));
    o.setWorldTransform(pose);
    if (b.desc.type == BodyType::Kinematic) {
        // Bullet derives the sweep's velocity from the last pose it saw, so that one is kept.
        o.activate(true);
        return;
    }
    // The interpolation pose jumps along, so that Bullet does not take the distance for motion.
    o.setInterpolationWorldTransform(pose);
    if (b.desc.type == BodyType::Static) {
        // The world does not refresh the bounds of static bodies by itself. Without this call,
        // rays and pair finding would still look for the body at its old place.
        impl_->world.updateSingleAabb(&o);
        impl_->wakeTouching(&o);
    } else {
        o.activate(true);
    }
}

Vec3 PhysicsWorld::velocity(BodyId id) const {
    return vec(impl_->get(id).object->getLinearVelocity());
}

void PhysicsWorld::setVelocity(BodyId id, const Vec3& velocity) {
    Impl::Body& b = impl_->get(id);
    // A frozen body's zero factors hold back forces but not a velocity set directly, which would
    // make it drift.
    if (b.desc.type != BodyType::Dynamic || b.desc.frozen) return;
    b.object->setLinearVelocity(bt(velocity));
    b.object->activate(true);
}

Vec3 PhysicsWorld::angularVelocity(BodyId id) const {
    return vec(impl_->get(id).object->getAngularVelocity());
}

void PhysicsWorld::setAngularVelocity(BodyId id, const Vec3& velocity) {
    Impl::Body& b = impl_->get(id);
    if (b.desc.type != BodyType::Dynamic || b.desc.frozen) return;
    b.object->setAngularVelocity(bt(velocity));
    b.object->activate(true);
}

void PhysicsWorld::addForce(BodyId id, const Vec3& force, ForceMode mode) {
    Impl::Body& b = impl_->get(id);
    if (b.desc.type != BodyType::Dynamic) return;
    btRigidBody& o = *b.object;
    // Bullet divides forces and impulses by the mass, so the two modes that ignore mass multiply
    // by it first. A velocity change of 3 on a mass of 2 goes in as an impulse of 6 and adds 3 to
    // the speed.
    const btScalar mass = o.getMass();
    switch (mode) {
        case ForceMode::Force:
            o.applyCentralForce(bt(force));
            break;
        case ForceMode::Acceleration:
            o.applyCentralForce(bt(force) * mass);
            break;
        case ForceMode::Impulse:
            o.applyCentralImpulse(bt(force));
            break;
        case ForceMode::VelocityChange:
            o.applyCentralImpulse(bt(force) * mass);
            break;
    }
    // Bullet does not wake a sleeping body when a force is applied, so without this the push would
    // do nothing.
    o.activate(true);
}

bool PhysicsWorld::isSleeping(BodyId id) const {
    return impl_->get(id).object->getActivationState() == ISLAND_SLEEPING;
}

void PhysicsWorld::wake(BodyId id) {
    Impl::Body& b = impl_->get(id);
    if (b.desc.type != BodyType::Static) b.object->activate(true);
}

void PhysicsWorld::step() {
    // With zero substeps allowed, Bullet takes exactly one step of the given length and carries no
    // leftover time into the next call.
    impl_->world.stepSimulation(kStep, 0, kStep);
    impl_->collectContacts();
}

std::vector<ContactEvent> PhysicsWorld::takeEvents() {
    // Leaves an empty list behind, so that no event is handed out twice.
    return std::exchange(impl_->events, {});
}

std::optional<BodyHit> PhysicsWorld::castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             TriggerHits triggers) const {
    BodyFilter filter;
    filter.triggers = triggers;
    return castRay(origin, direction, maxDistance, filter);
}

std::optional<BodyHit> PhysicsWorld::castRay(const Vec3& origin, const Vec3& direction, float maxDistance,
                                             const BodyFilter& filter) const {
    const float length = glm::length(direction);
    if (!(length > 0) || !(maxDistance >= 0)) return std::nullopt;
    const Vec3 d = direction / length;
    // A zero component becomes a tiny one, so the slab tests need no special case.
    Vec3 inv;
    for (int i = 0; i < 3; ++i) inv[i] = 1.0f / (std::fabs(d[i]) > 1e-30f ? d[i] : 1e-30f);
    const btVector3 from = bt(origin);
    const btVector3 dir = bt(d);

    float best = maxDistance;
    std::optional<BodyHit> hit;
    auto& stack = impl_->rayStack;
    stack.clear();
    for (const btDbvt& set : impl_->broadphase.m_sets) {
        float enter;
        if (set.m_root &&
            enterAabb(set.m_root->volume.Mins(), set.m_root->volume.Maxs(), origin, inv, best, enter))
            stack.emplace_back(set.m_root, enter);
    }
    // Nearest boxes first, and none that begins beyond the best hit so far.
    while (!stack.empty()) {
        const auto [node, enter] = stack.back();
        stack.pop_back();
        if (enter > best) continue;
        if (node->isleaf()) {
            const auto* proxy = static_cast<const btDbvtProxy*>(node->data);
            const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            const uint32_t index = static_cast<uint32_t>(object->getUserIndex());
            const Impl::Body& body = impl_->bodies[index];
            if (!impl_->passes(filter, proxy)) continue;
            const btTransform& pose = object->getWorldTransform();
            const btVector3 localOrigin = pose.invXform(from);
            const btVector3 localDir = dir * pose.getBasis();
            const auto shapeHit = intersectRay(body.desc.shape, vec(localOrigin), vec(localDir), best);
            if (!shapeHit || (hit && shapeHit->distance >= best)) continue;
            best = shapeHit->distance;
            hit = BodyHit{{index, body.generation},
                          impl_->keyOf(index),
                          origin + d * best,
                          vec(pose.getBasis() * bt(shapeHit->normal)),
                          best};
            continue;
        }
        float enters[2];
        bool reach[2];
        for (int c = 0; c < 2; ++c)
            reach[c] = enterAabb(node->childs[c]->volume.Mins(), node->childs[c]->volume.Maxs(), origin, inv,
                                 best, enters[c]);
        const int nearer = enters[0] <= enters[1] ? 0 : 1;
        if (reach[1 - nearer]) stack.emplace_back(node->childs[1 - nearer], enters[1 - nearer]);
        if (reach[nearer]) stack.emplace_back(node->childs[nearer], enters[nearer]);
    }
    return hit;
}

std::optional<BodyHit> PhysicsWorld::castShape(const PhysicsShape& shape, const Quat& rotation,
                                               const Vec3& from, const Vec3& to,
                                               const BodyFilter& filter) const {
    struct Callback : btCollisionWorld::ClosestConvexResultCallback {
        const Impl& impl;
        const BodyFilter& filter;
        Callback(const Impl& impl, const BodyFilter& filter, const btVector3& from, const btVector3& to)
            : ClosestConvexResultCallback(from, to), impl(impl), filter(filter) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return impl.passes(filter, proxy); }
    };
    const float length = glm::length(to - from);
    if (!(length > 0)) return std::nullopt;
    const auto cast = makeShape(shape);
    Callback callback(*impl_, filter, bt(from), bt(to));
    impl_->world.convexSweepTest(static_cast<const btConvexShape*>(cast.get()),
                                 btTransform(bt(rotation), bt(from)), btTransform(bt(rotation), bt(to)),
                                 callback);
    if (!callback.hasHit()) return std::nullopt;
    const float distance = length * callback.m_closestHitFraction;
    Vec3 normal = glm::normalize(vec(callback.m_hitNormalWorld));
    // Bullet's normal is on the body met, its sign depending on the pair's shapes.
    if (glm::dot(normal, to - from) > 0) normal = -normal;
    const BodyId id = impl_->idOf(callback.m_hitCollisionObject);
    return BodyHit{id, impl_->keyOf(id.index), vec(callback.m_hitPointWorld), normal, distance};
}

std::vector<BodyHit> PhysicsWorld::overlaps(const PhysicsShape& shape, const Vec3& position,
                                            const Quat& rotation, const BodyFilter& filter) const {
    struct Callback : btCollisionWorld::ContactResultCallback {
        const Impl& impl;
        const BodyFilter& filter;
        const btCollisionObject* self;
        std::vector<BodyHit> hits;
        Callback(const Impl& impl, const BodyFilter& filter, const btCollisionObject* self)
            : impl(impl), filter(filter), self(self) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override { return impl.passes(filter, proxy); }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            const float depth = -point.getDistance();
            if (!(depth > 0)) return 0;
            // The normal points from the second object of the pair toward the first.
            const bool selfFirst = a->getCollisionObject() == self;
            const btCollisionObject* other = selfFirst ? b->getCollisionObject() : a->getCollisionObject();
            const Vec3 normal = vec(point.m_normalWorldOnB) * (selfFirst ? 1.0f : -1.0f);
            const Vec3 at = vec(selfFirst ? point.getPositionWorldOnB() : point.getPositionWorldOnA());
            const BodyId id = impl.idOf(other);
            auto known =
                std::find_if(hits.begin(), hits.end(), [&](const BodyHit& h) { return h.body == id; });
            if (known == hits.end())
                hits.push_back({id, impl.keyOf(id.index), at, normal, depth});
            else if (depth > known->distance)
                *known = {id, impl.keyOf(id.index), at, normal, depth};
            return 0;
        }
    };
    const auto probe = makeShape(shape);
    btCollisionObject object;
    object.setCollisionShape(probe.get());
    object.setWorldTransform(btTransform(bt(rotation), bt(position)));
    Callback callback(*impl_, filter, &object);
    impl_->world.contactTest(&object, callback);
    return std::move(callback.hits);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                TriggerHits triggers) const {
    RaycastFilter filter;
    filter.triggers = triggers;
    return raycast(ray, maxDistance, filter);
}

std::optional<RaycastHit> PhysicsWorld::raycast(const Ray& ray, float maxDistance,
                                                const RaycastFilter& filter) const {
    if (!scene_) return std::nullopt;
    const auto hit = castRay(ray.origin, ray.direction, maxDistance, scene_->bodyFilter(filter));
    if (!hit) return std::nullopt;
    Collider* collider = scene_->colliderOf(hit->key);
    if (!collider) return std::nullopt;
    return RaycastHit{Ref<Collider>(collider), hit->point, hit->normal, hit->distance};
}

}  // namespace cardgame
