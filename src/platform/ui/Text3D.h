#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/TextAlign.h"

namespace cardgame {

// A label in the 3D world (a price label on a shelf, the store's name board, a countdown over a box),
// on an ordinary scene object. The text lies in the object's local XY plane, reading along +X with +Y
// up, and faces -Z: a camera looking along the object's forward reads it. `size` is the height of
// one line in local units (before the object's scale); the alignment places the text about the
// object's origin.
class Text3D : public Component {
  public:
    std::string text;
    Vec4 colour{1, 1, 1, 1};
    float size = 0.1f;
    TextAlign alignment = TextAlign::MiddleCenter;

    static void describe(TypeBuilder<Text3D>& t);

    void setText(std::string value) { text = std::move(value); }
    void setColour(const Vec4& c) { colour = c; }
    // The label's plane in the world: what the renderer draws the glyphs with.
    Mat4 worldMatrix() const;
};

}  // namespace cardgame
