#include <cmath>
#include <sstream>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/Navigation.h"
#include "sim/Commands.h"
#include "sim/Failure.h"
#include "sim/ObjectQuery.h"

namespace cardgame::sim {

namespace {

// How close to the goal's own spot on the mesh a path must end to count as getting there.
constexpr float kReached = 0.25f;

std::string at(const Vec3& p) {
    std::ostringstream out;
    out.precision(3);
    out << "(" << p.x << ", " << p.z << ")";
    return out.str();
}

// Whether the flat segment from a to b crosses the box's footprint (slabs in the box's own space).
bool crosses(const NavBox& box, const Vec3& a, const Vec3& b) {
    const Quat toBox = glm::inverse(box.rotation);
    const Vec3 p = toBox * (a - box.center), q = toBox * (b - box.center);
    float enter = 0, leave = 1;
    for (int axis : {0, 2}) {
        const float from = p[axis], span = q[axis] - from, half = box.halfExtents[axis];
        if (std::abs(span) < 1e-6f) {
            if (std::abs(from) > half) return false;
            continue;
        }
        float t0 = (-half - from) / span, t1 = (half - from) / span;
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

}  // namespace

void execute(Session& s, const cmd::ExpectPath& c) {
    ObjectQuery query(s.runtime());
    GameObject& from = query.resolve(c.from);
    GameObject& to = query.resolve(c.to);
    Navigation& nav = s.runtime().service<Navigation>();
    if (!nav.upToDate()) throw expectationFailed("the walkable area up to date", "changes still being carved");
    const NavMesh* mesh = nav.mesh();
    if (!mesh) throw expectationFailed("a walkable floor", "none in this scene");

    const Vec3 start = from.transform().position(), goal = to.transform().position();
    const std::vector<Vec3> path = mesh->findPath(start, goal);
    const std::optional<Vec3> spot = nav.nearestPoint(goal);
    const auto flat = [](Vec3 v) { return Vec3(v.x, 0, v.z); };
    if (path.empty() || !spot || glm::length(flat(path.back()) - flat(*spot)) > kReached)
        throw expectationFailed("a way from " + from.path() + " " + at(start) + " to " + to.path() + " " + at(goal),
                                path.empty() ? "no path" : "the path ends at " + at(path.back()));
    if (!c.around) return;

    GameObject& obstacle = query.resolve(*c.around);
    Ref<NavObstacle> carved = obstacle.getComponent<NavObstacle>();
    if (!carved && obstacle.transform().childCount() > 0)
        carved = obstacle.transform().child(0)->getComponent<NavObstacle>();  // a shelf's root
    if (!carved || !carved->carved())
        throw expectationFailed(obstacle.path() + " carved out of the walkable area", "no carved obstacle");
    for (size_t i = 1; i < path.size(); ++i)
        if (crosses(carved->carvedBox(), path[i - 1], path[i]))
            throw expectationFailed("a way round " + obstacle.path(),
                                    "the leg " + at(path[i - 1]) + " to " + at(path[i]) + " goes through it");
}

}  // namespace cardgame::sim
