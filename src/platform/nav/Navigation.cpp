#include "platform/nav/Navigation.h"

#include <algorithm>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

constexpr int kInitialCapacity = 64;

template <class Marker>
NavBox worldBox(const Marker& marker) {
    const Transform& t = marker.transform();
    return {t.transformPoint(marker.center), glm::abs(marker.size * 0.5f * t.lossyScale()), t.rotation()};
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
    for (const Ref<NavObstacle>& o : runtime_.findObjectsOfType<NavObstacle>())
        if (o->enabled()) builder.addObstacleBox(worldBox(*o));
    crowd_.reset();
    for (const Ref<NavAgent>& a : agents_)
        if (a) a->crowdId_ = -1;
    mesh_.reset();
    mesh_ = builder.build();
    resetCrowd(kInitialCapacity);
}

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
    std::erase_if(agents_, [&](const Ref<NavAgent>& a) { return !a || a.get() == &agent; });
}

void Navigation::place(NavAgent& agent) {
    if (!crowd_ || agent.crowdId_ >= 0) return;
    const Vec3 lift(0, agent.def_.baseOffset, 0);
    const int id = crowd_->add(agent.transform().position() - lift, agent.def_.motion);
    if (id < 0) {
        // Full: a crowd twice the size takes everyone, this one included.
        if (crowd_->size() >= crowd_->capacity()) resetCrowd(crowd_->capacity() * 2);
        return;
    }
    agent.crowdId_ = id;
    if (agent.stopped_) crowd_->stop(id);
    if (agent.hasDestination_) agent.destination_ = crowd_->setDestination(id, agent.destination_);
    agent.written_ = crowd_->position(id);
    agent.transform().setPosition(agent.written_ + lift);
}

void Navigation::update() {
    if (dirty_) rebuild();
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
