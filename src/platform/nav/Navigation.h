#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class NavAgent;
class Runtime;

// The run's navigation: the loaded scene's mesh and the crowd of its agents.
//
// The mesh is built from the active NavSurface (floor) and NavObstacle (obstacle) components when a
// scene has finished loading, and again, before the next crowd update, after a marker has been
// enabled or disabled since. The crowd moves once per frame, after the components' updates.
class Navigation {
  public:
    explicit Navigation(Runtime& runtime);
    ~Navigation();
    Navigation(const Navigation&) = delete;
    Navigation& operator=(const Navigation&) = delete;

    // How the next mesh is cut (agent radius and height, climb, slope, voxel size). Setting them
    // rebuilds before the next crowd update.
    const NavBuildSettings& buildSettings() const { return settings_; }
    void setBuildSettings(const NavBuildSettings& settings);

    // Builds the mesh from the markers now and puts every agent back on it where it stands.
    void rebuild();
    // Something changed what the mesh is built from; it is rebuilt before the next crowd update.
    void markDirty() { dirty_ = true; }

    // Null when the scene has no walkable floor. A pending rebuild happens first.
    const NavMesh* mesh();
    std::optional<Vec3> nearestPoint(const Vec3& point);
    int agentCount() const;

    // The frame's crowd step (the runtime calls it after the components' updates).
    void update();

  private:
    friend class NavAgent;

    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    void place(NavAgent& agent);
    void resetCrowd(int capacity);

    Runtime& runtime_;
    NavBuildSettings settings_;
    bool dirty_ = false;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // after the mesh: it goes first
    std::vector<Ref<NavAgent>> agents_;
};

}  // namespace cardgame
