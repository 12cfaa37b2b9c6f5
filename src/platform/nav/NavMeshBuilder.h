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
};

// A box in world space: centre, half sizes along its own axes and its rotation.
struct NavBox {
    Vec3 center{0};
    Vec3 halfExtents{0.5f};
    Quat rotation = math::identity();
};

// Collects a walkable floor (boxes whose top faces are walked on, or flat quads) and static obstacles
// (boxes nothing may walk through or on), then builds a navigation mesh from them.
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
    // Throws NavBuildError when the geometry is too large for one mesh.
    std::unique_ptr<NavMesh> build() const;

  private:
    void addBox(const NavBox& box, bool walkable);
    void addTriangle(const Vec3& a, const Vec3& b, const Vec3& c, bool walkable);

    NavBuildSettings settings_;
    std::vector<float> verts_;
    std::vector<int> tris_;
    std::vector<bool> walkable_;  // per triangle: floor (slope decides) or obstacle (never walkable)
    std::vector<NavBox> obstacles_;
    float levelY_ = 0;  // top of the first floor added: the voxel grid is lined up with it
    int walkableTris_ = 0;
};

}  // namespace cardgame
