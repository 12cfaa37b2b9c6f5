#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuilder.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace cardgame {

class NavTileCache;

// A built navigation mesh, its run-time obstacles and the queries on it. Made by NavMeshBuilder;
// queries use one scratch node pool, so a mesh is used from one thread. The mesh is tiled: an
// obstacle added, moved or removed through obstacles() changes only the tiles it touches, as
// obstacles().update() gets to them; queries meanwhile see the mesh as it stands.
class NavMesh {
  public:
    ~NavMesh();
    NavMesh(const NavMesh&) = delete;
    NavMesh& operator=(const NavMesh&) = delete;

    // The point of the mesh nearest to `point`, however far; empty only for an empty mesh.
    std::optional<Vec3> nearestPoint(const Vec3& point) const;
    // As above, looking no farther than the box of these half sizes around `point`.
    std::optional<Vec3> nearestPoint(const Vec3& point, const Vec3& searchHalfExtents) const;

    // `point` itself when it lies on the mesh as closely as the mesh follows the floor (straight above
    // or below it by up to two cell heights), else the nearest point of the mesh. Destinations and
    // placements go through it, so a point on the floor is reached exactly.
    std::optional<Vec3> snap(const Vec3& point) const;

    // Corners of the shortest path from the mesh point nearest `from` to the one nearest `to`, both
    // included. When `to` cannot be reached the path ends at the reachable point nearest to it.
    std::vector<Vec3> findPath(const Vec3& from, const Vec3& to) const;
    static float pathLength(const std::vector<Vec3>& corners);

    int polygonCount() const;
    int tileCount() const;

    // Boxes carved out at run time.
    NavTileCache& obstacles() const { return *tiles_; }
    Vec3 boundsMin() const { return boundsMin_; }
    Vec3 boundsMax() const { return boundsMax_; }
    const NavBuildSettings& settings() const { return settings_; }

    // The underlying mesh, for the crowd.
    dtNavMesh& detour() const { return *mesh_; }

  private:
    friend class NavMeshBuilder;
    NavMesh(dtNavMesh* mesh, std::unique_ptr<NavTileCache> tiles, const NavBuildSettings& settings,
            const Vec3& boundsMin, const Vec3& boundsMax);

    struct MeshDeleter {
        void operator()(dtNavMesh* mesh) const;
    };
    struct QueryDeleter {
        void operator()(dtNavMeshQuery* query) const;
    };

    std::unique_ptr<dtNavMesh, MeshDeleter> mesh_;
    std::unique_ptr<NavTileCache> tiles_;  // after the mesh it rebuilds: it goes first
    std::unique_ptr<dtNavMeshQuery, QueryDeleter> query_;
    std::unique_ptr<dtQueryFilter> filter_;
    NavBuildSettings settings_;
    Vec3 boundsMin_;
    Vec3 boundsMax_;
};

}  // namespace cardgame
