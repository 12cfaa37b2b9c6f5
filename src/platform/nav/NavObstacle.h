#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// Marks a static obstacle (a shelf, a counter) for the scene's navigation mesh: a box in its object's
// own space that nobody walks through or on top of. Read when the mesh is built.
class NavObstacle : public Component {
  public:
    Vec3 center{0};
    Vec3 size{1};

    NavObstacle() = default;
    explicit NavObstacle(const Vec3& size, const Vec3& center = Vec3(0)) : center(center), size(size) {}

    static void describe(TypeBuilder<NavObstacle>& t) {
        t.name("NavObstacle");
        t.field("center", &NavObstacle::center);
        t.field("size", &NavObstacle::size);
    }

    void awake() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace cardgame
