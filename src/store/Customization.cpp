#include "store/Customization.h"

#include "platform/render/ColourText.h"

namespace cardgame {

namespace {

std::vector<std::string> colourTexts(const std::vector<Vec4>& colours) {
    std::vector<std::string> out;
    for (const Vec4& c : colours) out.push_back(colourText(c));
    return out;
}

void paint(const std::vector<Ref<MeshRenderer>>& renderers, const Vec4& colour) {
    for (const auto& r : renderers)
        if (r) r->colour = colour;
}

}  // namespace

void Customization::describe(TypeBuilder<Customization>& t) {
    t.name("Customization");
    t.field("wallMat", &Customization::wallMat);
    t.field("WallBorderMat", &Customization::WallBorderMat);
    t.field("FloorMat", &Customization::FloorMat);
    t.field("WallCol", [](const Customization& c) { return colourTexts(c.WallCol); });
    t.field("BorderCol", [](const Customization& c) { return colourTexts(c.BorderCol); });
    t.field("FloorTex", &Customization::FloorTex);
    t.field("wallIndex", [](const Customization& c) { return c.wallIndex(); });
    t.field("floorIndex", [](const Customization& c) { return c.floorIndex(); });
    t.operation("NextWallColour", &Customization::NextWallColour);
    t.operation("NextFloorTexture", &Customization::NextFloorTexture);
}

void Customization::NextWallColour() {
    if (WallCol.empty()) return;
    wallIndex_ = (wallIndex_ + 1) % static_cast<int>(WallCol.size());
    paint(wallMat, WallCol[static_cast<size_t>(wallIndex_)]);
    if (static_cast<size_t>(wallIndex_) < BorderCol.size())
        paint(WallBorderMat, BorderCol[static_cast<size_t>(wallIndex_)]);
}

void Customization::NextFloorTexture() {
    if (FloorTex.empty()) return;
    floorIndex_ = (floorIndex_ + 1) % static_cast<int>(FloorTex.size());
    for (const auto& r : FloorMat)
        if (r) r->texture = FloorTex[static_cast<size_t>(floorIndex_)];
}

}  // namespace cardgame
