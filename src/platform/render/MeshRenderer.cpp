#include "platform/render/MeshRenderer.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"

namespace cardgame {

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.name("MeshRenderer");
    t.field("shape", [](const MeshRenderer& r) { return std::string(meshShapeName(r.shape)); });
    t.field("colour", [](const MeshRenderer& r) { return colourText(r.colour); });
    t.field("texture", &MeshRenderer::texture);
    t.field("tileSize", &MeshRenderer::tileSize);
    t.field("emission", &MeshRenderer::emission);
    t.field("gloss", &MeshRenderer::gloss);
    t.field("visible", &MeshRenderer::visible);
    t.operation("Show", &MeshRenderer::Show);
    t.operation("Hide", &MeshRenderer::Hide);
}

const char* meshShapeName(MeshShape shape) {
    // Without a default case, compilers can warn when a new MeshShape has no name here.
    switch (shape) {
        case MeshShape::Box:
            return "Box";
        case MeshShape::Cylinder:
            return "Cylinder";
        case MeshShape::HexPrism:
            return "HexPrism";
        case MeshShape::Sphere:
            return "Sphere";
        case MeshShape::Capsule:
            return "Capsule";
        case MeshShape::Plane:
            return "Plane";
    }
    // Reached only by a value outside the enumerators.
    return "?";
}

}  // namespace cardgame
