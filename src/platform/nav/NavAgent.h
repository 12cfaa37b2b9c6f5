#pragma once

#include "platform/core/Math.h"
#include "platform/nav/NavCrowd.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Navigation;

// What a content file fills to make a walker.
struct NavAgentDef {
    NavAgentSettings motion;
    float angularSpeed = 360.0f;  // degrees per second the character turns toward where it walks
    float baseOffset = 0.0f;      // height of the object's origin above the floor it walks on
};

// Moves its object over the navigation mesh: each frame, after the components' updates, the crowd
// moves the agent and the agent writes its position into the object's Transform and turns it toward
// its motion. Moving the Transform from outside puts the agent there (on the mesh) next frame.
// Walkers step round agents that stand (arrived, stopped or never sent) rather than push them, and
// arrive exactly even when others stand close to their destination (see NavCrowd).
//
// A disabled agent (or one on an inactive object) is out of the crowd: it ignores new destinations,
// reports a remaining distance of 0 and leaves the Transform alone. Enabling it again places it at
// the Transform's position, standing, with no destination and not stopped.
class NavAgent : public Component {
  public:
    NavAgent() = default;
    explicit NavAgent(const NavAgentDef& def) : def_(def) {}
    // A copy walks like the original; it starts standing with no destination.
    NavAgent(const NavAgent& other) : Component(other), def_(other.def_) {}

    static void describe(TypeBuilder<NavAgent>& t);

    // Heads for the point of the mesh nearest `destination`. Ignored while disabled.
    void setDestination(const Vec3& destination);
    bool hasDestination() const { return hasDestination_; }
    // The point of the mesh the agent is heading for (once the mesh exists). When the mesh changes
    // under it (a shelf placed there) it is the nearest point that is left.
    Vec3 destination() const;
    // Along the path; exactly 0 once arrived, with no destination, and while disabled. Arrived means
    // standing exactly at the end of the path: the destination, or when it cannot be reached (another
    // island of the mesh) the reachable point nearest to it.
    float remainingDistance() const;

    // A stopped agent stands and keeps its destination; resuming walks on.
    bool isStopped() const { return stopped_; }
    void setStopped(bool stopped);
    void Stop() { setStopped(true); }
    void Resume() { setStopped(false); }

    // Puts the agent at the mesh point nearest `position` at once, keeping its destination.
    void warp(const Vec3& position);

    float speed() const { return def_.motion.speed; }
    void setSpeed(float metresPerSecond);
    float angularSpeed() const { return def_.angularSpeed; }
    void setAngularSpeed(float degreesPerSecond) { def_.angularSpeed = degreesPerSecond; }
    const NavAgentDef& definition() const { return def_; }
    void setDefinition(const NavAgentDef& def);
    Vec3 velocity() const;
    // In the crowd: enabled, on an active object, and the scene has a mesh.
    bool onMesh() const { return crowdId_ >= 0; }

    void onEnable() override;
    void onDisable() override;

  private:
    friend class Navigation;

    NavCrowd* crowd() const;

    NavAgentDef def_;
    bool hasDestination_ = false;
    bool stopped_ = false;
    Vec3 destination_{0};
    int crowdId_ = -1;
    Vec3 written_{0};  // the agent position last written into the Transform
};

}  // namespace cardgame
