#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Runtime;

// The inside of a room: a box of `size` metres centred on its object (turned with it) where the roof
// keeps the sky out. Inside it the main light reaches in only by `sunlight`, the ambient light is the
// room's own (from `ambientTop` above to `ambientBottom`, the floor's bounce, below), and surfaces
// darken toward the box's floor, walls and ceiling where they meet them at an angle: corners, the foot
// of a wall, the foot of a shelf standing on the floor. Lamps light the room; the street outside the
// box keeps the sun and the sky. A scene has at most one; the client uses the first active one.
class Interior : public Component {
  public:
    Vec3 size{10, 3, 10};
    float sunlight = 0.15f;
    Vec4 ambientTop{0.38f, 0.37f, 0.36f, 1};
    Vec4 ambientBottom{0.40f, 0.38f, 0.36f, 1};
    // How much a corner darkens (0 to 1), and over how many metres from it.
    float cornerShade = 0.45f;
    float cornerReach = 0.7f;

    static void describe(TypeBuilder<Interior>& t);

    // Whether a world point lies inside the box.
    bool contains(const Vec3& world) const;
    // From world space into the box's own, where it spans -size/2 .. size/2.
    Mat4 worldToBox() const;

    static Ref<Interior> current(const Runtime& runtime);
};

}  // namespace cardgame
