#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Math.h"

class dtCrowd;

namespace cardgame {

class NavMesh;

// How one walker moves. A content file can fill it.
struct NavAgentSettings {
    float radius = 0.3f;
    float height = 1.8f;
    float speed = 3.5f;             // metres per second at most
    float acceleration = 8.0f;      // metres per second squared at most
    float arrivalDistance = 0.05f;  // this near the end of its path the agent is put on it and has arrived
};

// Walkers on one navigation mesh, steered around the mesh's edges and each other, moved by one update
// per frame. An agent is known by the id `add` returns; ids of removed agents are reused.
//
// Walkers keep their distance from each other; standing agents (arrived, stopped, or never sent) keep
// their place and are walked round, not pushed. On the last stretch, within about two radii of its end,
// an agent walks straight there regardless of the others, so people standing next to its end (the
// next place of a line) or on it (a point everyone passes) cannot hold it off.
//
// In a crush (as many others as a walker keeps apart from, all within a couple of metres) a walker
// looks for them nearer by and steers by fewer trial velocities, so a packed street costs per walker
// about what a quiet one does.
//
// Arrival: once an agent comes within its arrival distance of the end of its path (its destination, or
// the reachable point nearest to it when the destination cannot be reached), it is put exactly there,
// stops, and its remaining distance is exactly 0 until it is given a new destination.
class NavCrowd {
  public:
    // The mesh must outlive the crowd.
    explicit NavCrowd(NavMesh& mesh, int capacity = 256);
    ~NavCrowd();
    NavCrowd(const NavCrowd&) = delete;
    NavCrowd& operator=(const NavCrowd&) = delete;

    NavMesh& mesh() const { return mesh_; }
    int capacity() const { return static_cast<int>(slots_.size()); }
    int size() const { return count_; }

    // Places an agent at the mesh point nearest `position`. -1 when the crowd is full.
    int add(const Vec3& position, const NavAgentSettings& settings = {});
    void remove(int id);
    bool contains(int id) const;

    void setSettings(int id, const NavAgentSettings& settings);
    const NavAgentSettings& settings(int id) const { return slots_.at(id).settings; }

    // Heads for the mesh point nearest `destination` (returned). While stopped the agent only
    // remembers it. Whenever the way is found again (resuming, a warp, the mesh changing under the
    // path) the point is found again from `destination`: a shelf placed on it moves it beside the
    // shelf, and taking the shelf away moves it back.
    Vec3 setDestination(int id, const Vec3& destination);
    // Forgets the destination and stands where it is.
    void clearDestination(int id);
    bool hasDestination(int id) const { return slots_.at(id).hasDestination; }
    Vec3 destination(int id) const { return slots_.at(id).destination; }

    // A stopped agent stands still and keeps its destination; resuming walks on towards it.
    void stop(int id);
    void resume(int id);
    bool stopped(int id) const { return slots_.at(id).stopped; }

    // Puts the agent at the mesh point nearest `position` at once. A destination not yet reached is
    // kept and the path to it found again from there.
    void warp(int id, const Vec3& position);

    Vec3 position(int id) const;
    Vec3 velocity(int id) const;
    // Along the path to the end; a straight-line estimate until the path is known. Exactly 0 with no
    // destination and once arrived.
    float remainingDistance(int id) const { return slots_.at(id).remaining; }
    bool arrived(int id) const { return slots_.at(id).arrived; }

    // Moves every agent by `dt` seconds.
    void update(float dt);

    // After tiles of the mesh were rebuilt: agents on their way whose path crosses a polygon that is
    // gone find their way again from where they stand (the crowd by itself looks only a few polygons
    // ahead, so an agent would walk up to a new shelf before turning).
    void replanBrokenPaths();

  private:
    enum class Steering { Walking, ClosingIn, Standing };

    struct Slot {
        bool used = false;
        NavAgentSettings settings;
        bool hasDestination = false;
        bool stopped = false;
        bool arrived = false;
        Vec3 asked{0};        // the destination as given
        Vec3 destination{0};  // the mesh point nearest to it when the way was last found
        float remaining = 0;
        Steering steering = Steering::Standing;
        bool crowded = false;  // walking in a crush: steered more coarsely
    };

    struct CrowdDeleter {
        void operator()(dtCrowd* crowd) const;
    };

    Slot& slot(int id);
    uint64_t polygonAt(const Vec3& point) const;
    void requestMove(int id);
    void setSteering(int id, Steering steering);
    void applyParams(int id);
    void updateCrowding(int id);
    void standStill(int id);
    void placeAt(int id, const Vec3& point);
    void updateProgress(int id);

    NavMesh& mesh_;
    std::unique_ptr<dtCrowd, CrowdDeleter> crowd_;
    std::vector<Slot> slots_;
    int count_ = 0;
};

}  // namespace cardgame
