#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

class NavMesh;

// Raised when the voxel pipeline cannot produce a mesh from the geometry it was given.
class NavBuildError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// How the walkable mesh is cut from the geometry, for one kind of walker.
struct NavBuildSettings {
    float agentRadius = 0.3f;       // the mesh keeps this far from walls, edges and obstacles
    float agentHeight = 1.8f;       // less headroom than this is not walkable
    float maxClimb = 0.3f;          // steps up to this height are walked over
    float maxSlopeDegrees = 45.0f;  // steeper surfaces are not walkable
    float cellSize = 0.1f;          // horizontal voxel size; smaller is finer and slower
    float cellHeight = 0.05f;       // vertical voxel size
    // The mesh is cut into square tiles of this many cells; an obstacle change rebuilds only the tiles
    // it touches, so smaller tiles make each rebuild cheaper and each change touch more of them.
    int tileCells = 48;
    int maxObstacles = 1024;  // pieces of obstacle boxes the mesh holds at once (a long wall is several)
};

// A box in world space: centre, half sizes along its own axes and its rotation.
struct NavBox {
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    Quat rotation = math::identity();
};

// Collects a walkable floor (boxes whose top faces are walked on, or flat quads) and obstacles (boxes
// nothing may walk through, under or on), then builds a tiled navigation mesh from them. The obstacles
// are the mesh's first run-time obstacles (NavTileCache): more can be added, moved and removed later.
class NavMeshBuilder {
  public:
    explicit NavMeshBuilder(NavBuildSettings settings = {}) : settings_(settings) {}

    const NavBuildSettings& settings() const { return settings_; }

    void addWalkableBox(const NavBox& box);
    // Four corners in order around the quad, either way round.
    void addWalkableQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d);
    void addObstacleBox(const NavBox& box);

    bool empty() const { return walkableTris_ == 0; }

    // Null when nothing walkable is left once obstacles and the agent's size are taken into account.
    // Throws NavBuildError when the geometry is too large for one mesh or the settings cannot cut it.
    std::unique_ptr<NavMesh> build() const;

  private:
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c);

    NavBuildSettings settings_;
    std::vector<float> verts_;  // floor triangles; the slope decides where they are walkable
    std::vector<int> tris_;
    std::vector<NavBox> obstacles_;
    float levelY_ = 0;  // top of the first floor added: the voxel grid is lined up with it
    int walkableTris_ = 0;
};

}  // namespace cardgame
