#include "scenes/WidgetSpec.h"

#include <array>
#include <utility>

namespace cardgame {

namespace {

Vec2 readAnchor(const ContentNode& node) {
    if (node.isList()) {
        const Vec2 a = node.asVec2();
        if (a.x < 0 || a.x > 1 || a.y < 0 || a.y > 1) node.fail("must be two fractions from 0 to 1");
        return a;
    }
    static constexpr std::array<std::pair<const char*, Vec2>, 9> kNamed{{
        {"centre", {0.5f, 0.5f}},
        {"top", {0.5f, 1}},
        {"bottom", {0.5f, 0}},
        {"left", {0, 0.5f}},
        {"right", {1, 0.5f}},
        {"topLeft", {0, 1}},
        {"topRight", {1, 1}},
        {"bottomLeft", {0, 0}},
        {"bottomRight", {1, 0}},
    }};
    const std::string name = node.asText();
    for (const auto& [known, anchor] : kNamed)
        if (name == known) return anchor;
    node.fail("\"" + name +
              "\" is not an anchor (centre, top, bottom, left, right, topLeft, topRight, bottomLeft, "
              "bottomRight, or two fractions [x, y])");
}

TextAlign readAlign(const ContentNode& node) {
    static constexpr std::array<const char*, 9> kNames{"upperLeft",  "upperCenter",  "upperRight",
                                                       "middleLeft", "middleCenter", "middleRight",
                                                       "lowerLeft",  "lowerCenter",  "lowerRight"};
    const std::string name = node.asText();
    for (size_t i = 0; i < kNames.size(); ++i)
        if (name == kNames[i]) return static_cast<TextAlign>(i);
    node.fail("\"" + name + "\" is not an alignment (upper, middle or lower, then Left, Center or Right)");
}

}  // namespace

WidgetSpec readWidgetSpec(const ContentNode& node) {
    node.allow({"anchor", "at", "size", "colour", "sprite", "text", "font", "align"});
    WidgetSpec spec;
    if (node.has("anchor")) spec.anchor = readAnchor(node["anchor"]);
    if (node.has("at")) spec.position = node.vec2("at");
    spec.size = node.vec2("size");
    if (spec.size.x < 0 || spec.size.y < 0) node["size"].fail("must not be negative");
    if (node.has("colour")) spec.colour = node.colour("colour");
    if (node.has("sprite")) spec.sprite = node.text("sprite");
    if (node.has("text")) spec.text = node.text("text");
    spec.fontSize = node.real("font", 4, 400, spec.fontSize);
    if (node.has("align")) spec.align = readAlign(node["align"]);
    return spec;
}

}  // namespace cardgame
