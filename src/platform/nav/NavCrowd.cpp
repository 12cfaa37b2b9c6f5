#include "platform/nav/NavCrowd.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <stdexcept>

#include "platform/nav/NavMesh.h"

namespace cardgame {

namespace {

// Largest agent radius the crowd's neighbour grid is tuned for; larger ones still work, less quickly.
constexpr float kMaxAgentRadius = 1.0f;

// How far a walker looks for others, in radii, and the sampling it steers by.
constexpr float kRange = 12.0f;
constexpr unsigned char kAvoidance = 0;
// In a crush (the nearest others, as many as the crowd keeps, all within the crowded range) a walker's
// neighbours are the same within the shorter range, found among far fewer others, and with everyone
// close by a coarser steering looks no different; so a packed street or shop costs per walker about
// what a quiet one does.
constexpr float kCrowdedRange = 6.0f;
constexpr unsigned char kCrowdedAvoidance = 1;

// Only a walker on its way keeps its distance from the others (separation, avoidance, and the crowd's
// pushing apart of overlapping agents, which works from each agent's own neighbours). On the last
// stretch it heads straight for its end, else the people standing about it hold it off short of it
// for good; standing, it keeps its place, so those walking past step round it rather than shove it.
dtCrowdAgentParams toParams(const NavAgentSettings& s, bool keepsDistance, bool crowded) {
    dtCrowdAgentParams p{};
    p.radius = s.radius;
    p.height = s.height;
    p.maxAcceleration = s.acceleration;
    p.maxSpeed = s.speed;
    // No neighbours at all: nothing to keep apart from, nothing to be pushed by.
    p.collisionQueryRange = keepsDistance ? s.radius * (crowded ? kCrowdedRange : kRange) : 0.0f;
    p.pathOptimizationRange = s.radius * 30.0f;
    p.separationWeight = keepsDistance ? 2.0f : 0.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (keepsDistance) p.updateFlags |= DT_CROWD_SEPARATION | DT_CROWD_OBSTACLE_AVOIDANCE;
    p.obstacleAvoidanceType = crowded ? kCrowdedAvoidance : kAvoidance;
    p.queryFilterType = 0;
    return p;
}

Vec3 toVec(const float* v) {
    return Vec3(v[0], v[1], v[2]);
}

}  // namespace

void NavCrowd::CrowdDeleter::operator()(dtCrowd* crowd) const {
    dtFreeCrowd(crowd);
}

NavCrowd::NavCrowd(NavMesh& mesh, int capacity) : mesh_(mesh), crowd_(dtAllocCrowd()), slots_(capacity) {
    if (!crowd_ || !crowd_->init(capacity, kMaxAgentRadius, &mesh.detour()))
        throw std::runtime_error("navigation crowd could not be set up");
    // Adaptive velocity sampling of middling quality: smooth enough for people in a shop, and cheap. With
    // two rings a walker whose way runs straight through someone standing pressed against them for
    // seconds (a guest walking up a line past the one at its tail); three find the way round at once.
    dtObstacleAvoidanceParams avoid = *crowd_->getObstacleAvoidanceParams(0);
    avoid.velBias = 0.5f;
    avoid.adaptiveDivs = 5;
    avoid.adaptiveRings = 3;
    avoid.adaptiveDepth = 2;
    crowd_->setObstacleAvoidanceParams(kAvoidance, &avoid);
    dtObstacleAvoidanceParams crowded = avoid;
    crowded.adaptiveRings = 2;
    crowded.adaptiveDepth = 1;
    crowd_->setObstacleAvoidanceParams(kCrowdedAvoidance, &crowded);
}

NavCrowd::~NavCrowd() = default;

NavCrowd::Slot& NavCrowd::slot(int id) {
    // A negative id turns into a huge index, so at() throws out_of_range for it just as for one
    // past the end.
    Slot& s = slots_.at(id);
    if (!s.used) throw std::out_of_range("no navigation agent with id " + std::to_string(id));
    return s;
}

bool NavCrowd::contains(int id) const {
    return id >= 0 && id < capacity() && slots_[id].used;
}

int NavCrowd::add(const Vec3& position, const NavAgentSettings& settings) {
    const Vec3 start = mesh_.snap(position).value_or(position);
    const dtCrowdAgentParams params = toParams(settings, false, false);
    const int id = crowd_->addAgent(&start.x, &params);
    if (id < 0) return -1;
    slots_[id] = Slot{};
    slots_[id].used = true;
    slots_[id].settings = settings;
    ++count_;
    return id;
}

void NavCrowd::remove(int id) {
    if (!contains(id)) return;
    crowd_->removeAgent(id);
    slots_[id] = Slot{};
    --count_;
}

void NavCrowd::setSettings(int id, const NavAgentSettings& settings) {
    Slot& s = slot(id);
    s.settings = settings;
    applyParams(id);
}

Vec3 NavCrowd::setDestination(int id, const Vec3& destination) {
    Slot& s = slot(id);
    s.asked = destination;
    s.hasDestination = true;
    s.arrived = false;
    if (s.stopped)
        s.destination = mesh_.snap(destination).value_or(destination);
    else
        requestMove(id);
    s.remaining = glm::distance(position(id), s.destination);
    return s.destination;
}

void NavCrowd::clearDestination(int id) {
    Slot& s = slot(id);
    s.hasDestination = false;
    s.arrived = false;
    s.remaining = 0;
    standStill(id);
}

void NavCrowd::stop(int id) {
    Slot& s = slot(id);
    if (s.stopped) return;
    s.stopped = true;
    standStill(id);
}

void NavCrowd::resume(int id) {
    Slot& s = slot(id);
    if (!s.stopped) return;
    s.stopped = false;
    // An agent that has arrived already stands at the end of its path and needs no new request.
    if (s.hasDestination && !s.arrived) requestMove(id);
}

void NavCrowd::warp(int id, const Vec3& position) {
    Slot& s = slot(id);
    placeAt(id, mesh_.snap(position).value_or(position));
    // placeAt drops Detour's move target, so the journey has to be requested again from the new
    // spot.
    if (s.hasDestination && !s.arrived && !s.stopped) requestMove(id);
}

Vec3 NavCrowd::position(int id) const {
    if (!contains(id)) throw std::out_of_range("no navigation agent with id " + std::to_string(id));
    return toVec(crowd_->getAgent(id)->npos);
}

Vec3 NavCrowd::velocity(int id) const {
    if (!contains(id)) throw std::out_of_range("no navigation agent with id " + std::to_string(id));
    return toVec(crowd_->getAgent(id)->vel);
}

void NavCrowd::requestMove(int id) {
    setSteering(id, Steering::Walking);
    Slot& s = slots_[id];
    s.destination = mesh_.snap(s.asked).value_or(s.asked);
    const Vec3& target = s.destination;
    if (const auto ref = static_cast<dtPolyRef>(polygonAt(target)))
        crowd_->requestMoveTarget(id, ref, &target.x);
}

// Points given here are already on the mesh (NavMesh::snap); this finds the polygon under them.
uint64_t NavCrowd::polygonAt(const Vec3& point) const {
    // Stays 0 when no polygon lies within the crowd's search box; callers test for that.
    dtPolyRef ref = 0;
    float nearest[3];
    crowd_->getNavMeshQuery()->findNearestPoly(&point.x, crowd_->getQueryHalfExtents(), crowd_->getFilter(0),
                                               &ref, nearest);
    return ref;
}

void NavCrowd::setSteering(int id, Steering steering) {
    Slot& s = slots_[id];
    if (s.steering == steering) return;
    s.steering = steering;
    s.crowded = false;
    applyParams(id);
}

void NavCrowd::applyParams(int id) {
    const Slot& s = slots_[id];
    const dtCrowdAgentParams params = toParams(s.settings, s.steering == Steering::Walking, s.crowded);
    crowd_->updateAgentParameters(id, &params);
}

// From the neighbours the last update found (nearest first, squared distances).
void NavCrowd::updateCrowding(int id) {
    Slot& s = slots_[id];
    const dtCrowdAgent* ag = crowd_->getAgent(id);
    const float reach = s.settings.radius * kCrowdedRange;
    const bool crowded =
        ag->nneis == DT_CROWDAGENT_MAX_NEIGHBOURS && ag->neis[ag->nneis - 1].dist <= reach * reach;
    if (crowded == s.crowded) return;
    s.crowded = crowded;
    applyParams(id);
}

void NavCrowd::standStill(int id) {
    setSteering(id, Steering::Standing);
    crowd_->resetMoveTarget(id);
    dtCrowdAgent* ag = crowd_->getEditableAgent(id);
    dtVset(ag->dvel, 0, 0, 0);
    dtVset(ag->nvel, 0, 0, 0);
    dtVset(ag->vel, 0, 0, 0);
    ag->desiredSpeed = 0;
}

void NavCrowd::placeAt(int id, const Vec3& point) {
    standStill(id);
    dtCrowdAgent* ag = crowd_->getEditableAgent(id);
    const auto ref = static_cast<dtPolyRef>(polygonAt(point));
    // Shrinks the corridor to one polygon, with both its position and its target at the point.
    // What follows clears the boundary, neighbours and corners gathered at the old place.
    ag->corridor.reset(ref, &point.x);
    ag->boundary.reset();
    ag->partial = false;
    ag->topologyOptTime = 0;
    ag->targetReplanTime = 0;
    ag->nneis = 0;
    ag->ncorners = 0;
    dtVcopy(ag->npos, &point.x);
    // Detour leaves agents in the invalid state out of its steering and movement.
    ag->state = ref ? DT_CROWDAGENT_STATE_WALKING : DT_CROWDAGENT_STATE_INVALID;
}

void NavCrowd::updateProgress(int id) {
    Slot& s = slots_[id];
    const dtCrowdAgent* ag = crowd_->getAgent(id);
    const Vec3 pos = toVec(ag->npos);
    if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) {
        // The path is still being found (or could not be): all we know is how far it is as the crow flies.
        s.remaining = glm::distance(pos, s.destination);
        return;
    }
    const Vec3 end = toVec(ag->corridor.getTarget());
    // Across the floor only: the mesh follows the floor's height to within a few centimetres.
    if (glm::length(Vec2(pos.x - end.x, pos.z - end.z)) <= s.settings.arrivalDistance) {
        placeAt(id, end);
        s.arrived = true;
        s.remaining = 0;
        return;
    }
    // Avoidance also shies away from the mesh's edges, so a destination on an edge (where the nearest
    // point of an off-mesh destination lies) would never be reached without this.
    if (glm::distance(pos, end) < std::max(2 * s.settings.radius, 0.5f)) setSteering(id, Steering::ClosingIn);
    float remaining = 0;
    Vec3 from = pos;
    for (int i = 0; i < ag->ncorners; ++i) {
        const Vec3 corner = toVec(&ag->cornerVerts[i * 3]);
        remaining += glm::distance(from, corner);
        from = corner;
    }
    // Only the next few corners are known; the rest of the way counts as a straight line.
    if (ag->ncorners == 0 || !(ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END))
        remaining += glm::distance(from, end);
    s.remaining = remaining;
}

void NavCrowd::replanBrokenPaths() {
    const dtNavMesh& nav = mesh_.detour();
    for (int id = 0; id < capacity(); ++id) {
        const Slot& s = slots_[id];
        if (!s.used || !s.hasDestination || s.arrived || s.stopped) continue;
        const dtCrowdAgent* ag = crowd_->getAgent(id);
        bool broken = ag->targetRef != 0 && !nav.isValidPolyRef(ag->targetRef);
        const dtPolyRef* path = ag->corridor.getPath();
        for (int i = 0; i < ag->corridor.getPathCount() && !broken; ++i)
            broken = !nav.isValidPolyRef(path[i]);
        if (broken) requestMove(id);
    }
}

void NavCrowd::update(float dt) {
    if (dt <= 0) return;
    for (int id = 0; id < capacity(); ++id)
        if (slots_[id].used && slots_[id].steering == Steering::Walking) updateCrowding(id);
    crowd_->update(dt, nullptr);
    for (int id = 0; id < capacity(); ++id) {
        const Slot& s = slots_[id];
        if (s.used && s.hasDestination && !s.arrived && !s.stopped) updateProgress(id);
    }
}

}  // namespace cardgame
