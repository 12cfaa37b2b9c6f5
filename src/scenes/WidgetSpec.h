#pragma once

#include <string>

#include "platform/core/ContentReader.h"
#include "platform/core/Math.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextAlign.h"

namespace cardgame {

// A widget's place and look as a scene's content file gives it:
//   { "anchor": "topRight", "at": [-30, -150], "size": [200, 80], "colour": [0.35, 0.35, 0.45],
//     "sprite": "coin", "text": "Home", "font": 40, "align": "middleLeft" }
// Only "size" is required. The anchor is a point of the parent's rectangle, by name ("centre",
// "top", "bottom", "left", "right", "topLeft", "topRight", "bottomLeft", "bottomRight") or as two
// fractions [x, y]; it is also the widget's pivot. "at" is the offset from it in canvas units.
struct WidgetSpec {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 position{0, 0};
    Vec2 size{100, 100};
    Vec4 colour{1, 1, 1, 1};
    Sprite sprite;
    std::string text;
    float fontSize = 36;
    TextAlign align = TextAlign::MiddleCenter;
};

WidgetSpec readWidgetSpec(const ContentNode& node);

}  // namespace cardgame
