#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/ContactPairs.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class Collider;
class GameObject;
class Runtime;

// Where a flat collider's object lies on the plane: the point its collider is offset from, the
// directions of its own X and Y axes (unit length; a mirrored placement has them the other way about)
// and its scale along them.
struct Placement2D {
    Vec2 position{0};
    Vec2 axisX{1, 0};
    Vec2 axisY{0, 1};
    Vec2 scale{1};
};

// The flat contact world of widget layers, for 2D colliders (boxes and circles on the XY plane). It
// is not Bullet's: a handful of flat shapes is overlap-tested pair by pair in every fixed step,
// after the 3D world, and pairs where at least one is a trigger report enter, stay and exit through
// the same trigger calls as 3D colliders, compared with the previous step the same way.
//
// A collider on a widget (an object under a canvas) lies where the widget's layout puts it on the
// screen, in canvas units about the widget's pivot; any other collider lies where its Transform puts
// it: world X and Y, turned about Z, sized by the lossy scale's X and Y. setPlacement lets a layer
// place its objects itself; an object it returns nothing for is placed the default way.
class Physics2D {
  public:
    using PlacementSource = std::function<std::optional<Placement2D>(const GameObject&)>;

    explicit Physics2D(Runtime& runtime);

    void setPlacement(PlacementSource source) { placement_ = std::move(source); }
    Placement2D placementOf(const GameObject& object) const;

    void step();
    size_t colliderCount() const { return colliders_.size(); }

    void add(Collider& collider);
    void remove(Collider& collider);

  private:
    Runtime& runtime_;
    std::vector<Ref<Collider>> colliders_;
    ContactPairs pairs_;
    PlacementSource placement_;
};

}  // namespace cardgame
