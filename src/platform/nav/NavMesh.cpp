#include "platform/nav/NavMesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

#include "platform/nav/NavTileCache.h"

namespace cardgame {

namespace {

constexpr int kMaxNodes = 2048;
// Caps both the polygons in a path and the corners returned for it.
constexpr int kMaxPathPolys = 256;

}  // namespace

void NavMesh::MeshDeleter::operator()(dtNavMesh* mesh) const {
    dtFreeNavMesh(mesh);
}
void NavMesh::QueryDeleter::operator()(dtNavMeshQuery* query) const {
    dtFreeNavMeshQuery(query);
}

NavMesh::NavMesh(dtNavMesh* mesh, std::unique_ptr<NavTileCache> tiles, const NavBuildSettings& settings,
                 const Vec3& boundsMin, const Vec3& boundsMax)
    : mesh_(mesh),
      tiles_(std::move(tiles)),
      query_(dtAllocNavMeshQuery()),
      filter_(std::make_unique<dtQueryFilter>()),
      settings_(settings),
      boundsMin_(boundsMin),
      boundsMax_(boundsMax) {
    if (!query_ || dtStatusFailed(query_->init(mesh_.get(), kMaxNodes)))
        throw NavBuildError("navigation mesh query could not be set up");
}

NavMesh::~NavMesh() = default;

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point, const Vec3& searchHalfExtents) const {
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(
            query_->findNearestPoly(&point.x, &searchHalfExtents.x, filter_.get(), &ref, nearest)) ||
        ref == 0)
        return std::nullopt;
    return Vec3(nearest[0], nearest[1], nearest[2]);
}

std::optional<Vec3> NavMesh::nearestPoint(const Vec3& point) const {
    // Most points asked about lie on or just above the floor; widen the search only when they do not.
    Vec3 extents(1.0f, 2.0f, 1.0f);
    // Per axis, the distance to the farther bound: a box this large around the point covers the
    // whole mesh.
    const Vec3 far = glm::max(glm::abs(point - boundsMin_), glm::abs(point - boundsMax_));
    while (true) {
        if (auto found = nearestPoint(point, extents)) {
            // The box may have caught only some of the mesh; anything nearer lies within this distance.
            const float d = glm::distance(point, *found);
            // A sphere of radius d fits inside the box, so nothing nearer can lie outside it. For
            // a point 1.8 above a floor, d exceeds the half size of 1, so the search repeats with
            // (1.8, 2, 1.8).
            if (d <= std::min({extents.x, extents.y, extents.z})) return found;
            return nearestPoint(point, glm::max(extents, Vec3(d)));
        }
        if (glm::all(glm::greaterThanEqual(extents, far))) return std::nullopt;
        // The extra 1 lets the test above end the loop. With far at (10, 1, 10) the box grows from
        // (1, 2, 1) to (4, 2, 4) to (11, 2, 11), then gives up.
        extents = glm::min(extents * 4.0f, far + Vec3(1.0f));
    }
}

std::optional<Vec3> NavMesh::snap(const Vec3& point) const {
    std::optional<Vec3> nearest = nearestPoint(point);
    // With a cell height of 0.05, a point up to 0.1 above or below the mesh keeps its own height.
    if (nearest && std::abs(nearest->x - point.x) < 1e-4f && std::abs(nearest->z - point.z) < 1e-4f &&
        std::abs(nearest->y - point.y) <= 2 * settings_.cellHeight)
        return point;
    return nearest;
}

std::vector<Vec3> NavMesh::findPath(const Vec3& from, const Vec3& to) const {
    const std::optional<Vec3> start = nearestPoint(from);
    const std::optional<Vec3> end = nearestPoint(to);
    if (!start || !end) return {};
    // Both ends are on the mesh by now, so a small box is enough to find their polygons.
    const Vec3 probe(0.1f, 0.5f, 0.1f);
    dtPolyRef startRef = 0, endRef = 0;
    float snapped[3];
    query_->findNearestPoly(&start->x, &probe.x, filter_.get(), &startRef, snapped);
    query_->findNearestPoly(&end->x, &probe.x, filter_.get(), &endRef, snapped);
    if (!startRef || !endRef) return {};

    dtPolyRef polys[kMaxPathPolys];
    int polyCount = 0;
    if (dtStatusFailed(query_->findPath(startRef, endRef, &start->x, &end->x, filter_.get(), polys,
                                        &polyCount, kMaxPathPolys)) ||
        polyCount == 0)
        return {};
    // A partial path ends on the polygon nearest the goal; aim for the goal's nearest point on it.
    Vec3 goal = *end;
    // The last polygon differs from the goal's when the goal is unreachable or the path outgrew
    // the array.
    if (polys[polyCount - 1] != endRef)
        query_->closestPointOnPoly(polys[polyCount - 1], &end->x, &goal.x, nullptr);

    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(&start->x, &goal.x, polys, polyCount, corners, nullptr,
                                                nullptr, &cornerCount, kMaxPathPolys)))
        return {};
    std::vector<Vec3> out;
    out.reserve(cornerCount);
    for (int i = 0; i < cornerCount; ++i)
        out.emplace_back(corners[i * 3], corners[i * 3 + 1], corners[i * 3 + 2]);
    return out;
}

float NavMesh::pathLength(const std::vector<Vec3>& corners) {
    float length = 0;
    // Starting at 1 makes an empty or single-corner path 0 long.
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

int NavMesh::polygonCount() const {
    int count = 0;
    // The const reference selects Detour's public getTile; the non-const overload is private, and
    // unique_ptr does not pass on constness.
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
    return count;
}

int NavMesh::tileCount() const {
    int count = 0;
    const dtNavMesh& mesh = *mesh_;
    for (int i = 0; i < mesh.getMaxTiles(); ++i)
        if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) ++count;
    return count;
}

}  // namespace cardgame
