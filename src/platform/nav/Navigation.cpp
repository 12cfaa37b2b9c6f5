#include "platform/nav/Navigation.h"

#include <algorithm>
#include <limits>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavTileCache.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

constexpr int kInitialCapacity = 64;

template <class Marker>
NavBox worldBox(const Marker& marker) {
    // The box takes half extents, kept positive for mirrored objects: size 2 at scale -3 gives 3.
    const Transform& t = marker.transform();
    return {t.transformPoint(marker.center), glm::abs(marker.size * 0.5f * t.lossyScale()), t.rotation()};
}

// Closer than this (a tenth of a millimetre, or as many radians) counts as not moved.
bool sameBox(const NavBox& a, const NavBox& b) {
    constexpr float kNear = 1e-4f;
    const glm::vec4 qa(a.rotation.x, a.rotation.y, a.rotation.z, a.rotation.w);
    const glm::vec4 qb(b.rotation.x, b.rotation.y, b.rotation.z, b.rotation.w);
    return glm::all(glm::lessThan(glm::abs(a.center - b.center), Vec3(kNear))) &&
           glm::all(glm::lessThan(glm::abs(a.halfExtents - b.halfExtents), Vec3(kNear))) &&
           std::min(glm::length(qa - qb), glm::length(qa + qb)) < 0.5f * kNear;
}

}  // namespace

Navigation::Navigation(Runtime& runtime) : runtime_(runtime) {
    runtime_.sceneLoadedSignal().add([this] { rebuild(); });
    runtime_.hooks().plug(FrameSlot::Navigation, [this] { update(); });
}

Navigation::~Navigation() = default;

void Navigation::setBuildSettings(const NavBuildSettings& settings) {
    settings_ = settings;
    dirty_ = true;
}

const NavMesh* Navigation::mesh() {
    if (dirty_) rebuild();
    return mesh_.get();
}

std::optional<Vec3> Navigation::nearestPoint(const Vec3& point) {
    const NavMesh* m = mesh();
    return m ? m->nearestPoint(point) : std::nullopt;
}

int Navigation::agentCount() const {
    return crowd_ ? crowd_->size() : 0;
}

void Navigation::rebuild() {
    dirty_ = false;
    NavMeshBuilder builder(settings_);
    for (const Ref<NavSurface>& s : runtime_.findObjectsOfType<NavSurface>())
        if (s->enabled()) builder.addWalkableBox(worldBox(*s));
    crowd_.reset();
    for (const Ref<NavAgent>& a : agents_)
        if (a) a->crowdId_ = -1;
    mesh_.reset();
    for (const Ref<NavObstacle>& o : obstacles_)
        if (o) o->cacheId_ = 0;
    mesh_ = builder.build();
    if (mesh_) {
        for (const Ref<NavObstacle>& o : obstacles_)
            if (o) carve(*o);
        mesh_->obstacles().complete();
    }
    resetCrowd(kInitialCapacity);
}

bool Navigation::upToDate() const {
    return !dirty_ && (!mesh_ || mesh_->obstacles().upToDate());
}

void Navigation::completeUpdates() {
    if (dirty_) rebuild();
    if (!mesh_) return;
    followObstacles();
    updateObstacles(std::numeric_limits<int>::max());
}

void Navigation::addObstacle(NavObstacle& obstacle) {
    if (std::find(obstacles_.begin(), obstacles_.end(), Ref<NavObstacle>(obstacle)) == obstacles_.end())
        obstacles_.emplace_back(obstacle);
    // With a rebuild pending (a scene still loading, say) the rebuild carves it.
    if (!dirty_ && mesh_ && !obstacle.carved()) carve(obstacle);
}

void Navigation::removeObstacle(NavObstacle& obstacle) {
    if (mesh_ && obstacle.carved()) mesh_->obstacles().remove(obstacle.cacheId_);
    obstacle.cacheId_ = 0;
    std::erase_if(obstacles_, [&](const Ref<NavObstacle>& o) { return !o || o.get() == &obstacle; });
}

void Navigation::carve(NavObstacle& obstacle) {
    obstacle.placed_ = worldBox(obstacle);
    obstacle.cacheId_ = mesh_->obstacles().add(obstacle.placed_);
    obstacle.moved_ = false;
}

// A few dozen boxes worked out from their transforms: microseconds, so every frame.
void Navigation::followObstacles() {
    NavTileCache& cache = mesh_->obstacles();
    for (const Ref<NavObstacle>& ref : obstacles_) {
        NavObstacle* o = ref.get();
        if (!o || !o->carved() || !(o->followTransform || o->moved_)) continue;
        o->moved_ = false;
        const NavBox box = worldBox(*o);
        if (sameBox(box, o->placed_)) continue;
        cache.move(o->cacheId_, box);
        o->placed_ = box;
    }
}

void Navigation::updateObstacles(int maxTiles) {
    NavTileCache& cache = mesh_->obstacles();
    if (cache.upToDate()) return;
    if (cache.update(maxTiles) > 0 && crowd_) crowd_->replanBrokenPaths();
    if (cache.upToDate()) updatedSignal_.emit();
}

// Capacity must be above zero, since it grows by doubling: 64 with 100 agents becomes 128.
void Navigation::resetCrowd(int capacity) {
    crowd_.reset();
    for (const Ref<NavAgent>& a : agents_)
        if (a) a->crowdId_ = -1;
    if (!mesh_) return;
    while (capacity < static_cast<int>(agents_.size())) capacity *= 2;
    crowd_ = std::make_unique<NavCrowd>(*mesh_, capacity);
    for (const Ref<NavAgent>& a : agents_)
        if (a) place(*a);
}

void Navigation::add(NavAgent& agent) {
    if (std::find(agents_.begin(), agents_.end(), Ref<NavAgent>(agent)) == agents_.end())
        agents_.emplace_back(agent);
    // With a rebuild pending (a scene still loading, say) the rebuild places it.
    if (!dirty_) place(agent);
}

void Navigation::remove(NavAgent& agent) {
    if (crowd_ && agent.crowdId_ >= 0) crowd_->remove(agent.crowdId_);
    agent.crowdId_ = -1;
    // Also sweeps out agents that no longer exist; the other loops merely skip them.
    std::erase_if(agents_, [&](const Ref<NavAgent>& a) { return !a || a.get() == &agent; });
}

void Navigation::place(NavAgent& agent) {
    // An agent already in the crowd is left alone, which lets resetCrowd() run from inside this
    // method without placing anyone twice.
    if (!crowd_ || agent.crowdId_ >= 0) return;
    // The transform sits baseOffset above the agent's point on the mesh.
    const Vec3 lift(0, agent.def_.baseOffset, 0);
    const int id = crowd_->add(agent.transform().position() - lift, agent.def_.motion);
    if (id < 0) {
        // Full: a crowd twice the size takes everyone, this one included.
        if (crowd_->size() >= crowd_->capacity()) resetCrowd(crowd_->capacity() * 2);
        return;
    }
    agent.crowdId_ = id;
    // Replays what the agent was told while it had no place in a crowd, or had one in an earlier
    // crowd.
    if (agent.stopped_) crowd_->stop(id);
    if (agent.hasDestination_) agent.destination_ = crowd_->setDestination(id, agent.destination_);
    // Remembered so that the next update can tell the crowd's own move from one made by the game.
    agent.written_ = crowd_->position(id);
    agent.transform().setPosition(agent.written_ + lift);
}

void Navigation::update() {
    if (dirty_) rebuild();
    if (mesh_) {
        followObstacles();
        updateObstacles(tilesPerFrame_);
    }
    const float dt = static_cast<float>(runtime_.clock().deltaTime());
    if (!crowd_ || dt <= 0) return;

    // Someone moved the object since the agent last did: the agent follows.
    for (const Ref<NavAgent>& ref : agents_) {
        NavAgent* a = ref.get();
        if (!a || a->crowdId_ < 0) continue;
        const Vec3 at = a->transform().position() - Vec3(0, a->def_.baseOffset, 0);
        if (glm::distance(at, a->written_) > 1e-4f) crowd_->warp(a->crowdId_, at);
    }

    crowd_->update(dt);

    for (const Ref<NavAgent>& ref : agents_) {
        NavAgent* a = ref.get();
        if (!a || a->crowdId_ < 0) continue;
        Transform& t = a->transform();
        a->written_ = crowd_->position(a->crowdId_);
        t.setPosition(a->written_ + Vec3(0, a->def_.baseOffset, 0));

        const Vec3 v = crowd_->velocity(a->crowdId_);
        const Vec3 flat(v.x, 0, v.z);
        if (glm::length(flat) < 1e-3f) continue;
        const Quat current = t.rotation();
        const Quat target = math::lookRotation(glm::normalize(flat));
        const float angle = math::angleBetween(current, target);
        const float step = a->def_.angularSpeed * dt;
        t.setRotation(angle <= step ? target : glm::slerp(current, target, step / angle));
    }
}

}  // namespace cardgame
