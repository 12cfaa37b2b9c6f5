#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class NavAgent;
class NavObstacle;
class Runtime;

// The run's navigation: the loaded scene's mesh and the crowd of its agents.
//
// The mesh is built from the active NavSurface (floor) components when a scene has finished loading,
// and again, before the next crowd update, after a floor has been enabled or disabled since; the
// active NavObstacle components are carved out of it then. After that, obstacles change the mesh
// without a rebuild: once per frame, after the components' updates, the navigation step carves out
// obstacles that were enabled, moved or resized and gives back the floor of those disabled, a few
// tiles a frame (NavTileCache); agents whose path crosses a rebuilt tile find their way again; then
// the crowd moves.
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

    // Every obstacle change seen so far is in the mesh. A moved object is seen at the navigation step.
    bool upToDate() const;
    // Emitted at the navigation step at which the mesh catches up with the obstacle changes.
    Signal<>& updatedSignal() { return updatedSignal_; }
    // Looks for moved obstacles and finishes every pending change now, in one go (for tools and tests:
    // in play the frames spread the work).
    void completeUpdates();
    // Tiles rebuilt at most per frame; one takes a fraction of a millisecond.
    int tilesPerFrame() const { return tilesPerFrame_; }
    void setTilesPerFrame(int tiles) { tilesPerFrame_ = tiles < 1 ? 1 : tiles; }

    // Null when the scene has no walkable floor. A pending rebuild happens first.
    const NavMesh* mesh();
    std::optional<Vec3> nearestPoint(const Vec3& point);
    int agentCount() const;

    // The frame's navigation step (the runtime calls it after the components' updates).
    void update();

  private:
    friend class NavAgent;
    friend class NavObstacle;

    void add(NavAgent& agent);
    void remove(NavAgent& agent);
    void place(NavAgent& agent);
    void resetCrowd(int capacity);
    void addObstacle(NavObstacle& obstacle);
    void removeObstacle(NavObstacle& obstacle);
    void carve(NavObstacle& obstacle);
    void followObstacles();
    void updateObstacles(int maxTiles);

    Runtime& runtime_;
    NavBuildSettings settings_;
    bool dirty_ = false;
    int tilesPerFrame_ = 1;
    std::unique_ptr<NavMesh> mesh_;
    std::unique_ptr<NavCrowd> crowd_;  // after the mesh: it goes first
    std::vector<Ref<NavAgent>> agents_;
    std::vector<Ref<NavObstacle>> obstacles_;  // enabled, on active objects
    Signal<> updatedSignal_;
};

}  // namespace cardgame
