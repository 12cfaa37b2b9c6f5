/*
 * Publishes the label's fields and its SetText operation, and gives the label its plane in the
 * world: the object's own local-to-world matrix, with neither size nor alignment worked in.
 */
#include "platform/ui/Text3D.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Text3D::describe(TypeBuilder<Text3D>& t) {
    t.name("Text3D");
    t.field("text", &Text3D::text);
    t.field("colour", [](const Text3D& l) { return colourText(l.colour); });
    t.field("size", &Text3D::size);
    t.field("alignment", &Text3D::alignment);
    t.operation("SetText", &Text3D::setText);
}

Mat4 Text3D::worldMatrix() const {
    return transform().localToWorld();
}

}  // namespace cardgame
