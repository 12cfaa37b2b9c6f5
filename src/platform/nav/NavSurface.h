#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// Marks walkable floor for the scene's navigation mesh: a box in its object's own space (it follows
// the object's position, rotation and scale) whose top face is walked on. Read when the mesh is built.
class NavSurface : public Component {
  public:
    Vec3 center{0};
    Vec3 size{1};

    NavSurface() = default;
    explicit NavSurface(const Vec3& size, const Vec3& center = Vec3(0)) : center(center), size(size) {}

    static void describe(TypeBuilder<NavSurface>& t) {
        t.name("NavSurface");
        t.field("center", &NavSurface::center);
        t.field("size", &NavSurface::size);
    }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace cardgame
