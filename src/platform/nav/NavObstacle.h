#pragma once

#include "platform/core/Math.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// Carves an obstacle (a shelf, a counter, a wall) out of the scene's navigation mesh: a box in its
// object's own space (it follows the object's position, rotation and scale) that nobody walks through,
// under or on top of. Enabling it carves the box out, disabling or destroying it gives the floor back,
// and a moved, turned or resized one is carved anew where it is now. Each change rebuilds only the
// mesh tiles it touches, a few a frame at the navigation step, and walkers whose path crosses a
// rebuilt tile find their way again.
class NavObstacle : public Component {
  public:
    Vec3 center{0};
    Vec3 size{1};
    // Checked once a frame, at the navigation step: a change of the object's placement (or of the
    // centre or size) moves the obstacle. Off for things that only move when the game says so; they
    // call markMoved() then.
    bool followTransform = true;

    NavObstacle() = default;
    explicit NavObstacle(const Vec3& size, const Vec3& center = Vec3(0)) : center(center), size(size) {}
    // A copy stands where it is made and is carved out when it is enabled.
    NavObstacle(const NavObstacle& other)
        : Component(other), center(other.center), size(other.size), followTransform(other.followTransform) {}

    static void describe(TypeBuilder<NavObstacle>& t) {
        t.name("NavObstacle");
        t.field("center", &NavObstacle::center);
        t.field("size", &NavObstacle::size);
        t.field("followTransform", &NavObstacle::followTransform);
        t.operation("MarkMoved", &NavObstacle::markMoved);
    }

    // The object was moved, turned or resized (or the box changed): the obstacle is carved where it
    // is at the next navigation step.
    void markMoved() { moved_ = true; }
    // In the mesh's obstacles (enabled, on an active object, and the scene has a mesh).
    bool carved() const { return cacheId_ != 0; }
    // The world box last carved out.
    const NavBox& carvedBox() const { return placed_; }

    void awake() override;
    void onEnable() override;
    void onDisable() override;

  private:
    friend class Navigation;

    int cacheId_ = 0;
    NavBox placed_;
    bool moved_ = false;
};

}  // namespace cardgame
