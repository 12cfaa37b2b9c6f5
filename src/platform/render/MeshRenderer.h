#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// The built-in shapes. Each fills a 1 x 1 x 1 box centred on its object, except the capsule (1 wide,
// 2 tall) and the plane (1 x 1 in X and Z, facing +Y); the object's scale sizes them.
enum class MeshShape { Box, Cylinder, HexPrism, Sphere, Capsule, Plane };

// Draws one built-in shape at its object's transform, in a colour, optionally with a texture painted
// from the texture's name. Headless runs keep it as data; the client draws it. A colour with alpha
// below 1 is see-through (glass), drawn after everything solid.
class MeshRenderer : public Component {
  public:
    MeshShape shape = MeshShape::Box;
    // Multiplies the texture: a near-white texture ("painted wall", "tiles") takes the mesh's colour.
    Vec4 colour{1, 1, 1, 1};
    // Empty for a plain colour; otherwise a name the texture painter knows ("card", "coin", "wood").
    std::string texture;
    // 0 stretches the texture once over each face (a card's picture, a box's print). Above 0, the
    // texture repeats every `tileSize` metres on the surface, whatever the object's size: a 20 m floor
    // with "floor tiles" at 0.5 shows forty tiles along it, starting whole at a corner.
    float tileSize = 0;
    // Light the surface gives off itself, unlit by anything (a lamp's shade, a lit sign); times the
    // texture. Black for none.
    Vec3 emission{0};
    // 0 is matte; toward 1, highlights of the lights get smaller and brighter (foil wrappers, varnish,
    // metal), and see-through surfaces reflect more at a slant (glass).
    float gloss = 0;
    // What "hide the renderer" switches: the object and its colliders stay as they are.
    bool visible = true;

    MeshRenderer() = default;
    explicit MeshRenderer(MeshShape shape, Vec4 colour = {1, 1, 1, 1}) : shape(shape), colour(colour) {}

    static void describe(TypeBuilder<MeshRenderer>& t);

    // Drawn this frame: shown, enabled and on an active object.
    bool drawn() const { return visible && isActiveAndEnabled(); }

    void Show() { visible = true; }
    void Hide() { visible = false; }
};

const char* meshShapeName(MeshShape shape);

}  // namespace cardgame
