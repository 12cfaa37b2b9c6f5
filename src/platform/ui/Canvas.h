#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

enum class CanvasScaleMode {
    ConstantPixelSize,    // one canvas unit is `scaleFactor` pixels whatever the screen
    ScaleWithScreenSize,  // the reference resolution is stretched to the screen
};

// The root of one layer of widgets drawn over the screen. Its rectangle is the whole screen; the
// widgets below it are laid out in canvas units, which the scale maps to pixels. Canvases are drawn
// by sort order (higher on top), equal orders in scene order. A canvas inside another canvas's tree
// is part of that layer; disabling it hides its subtree.
class Canvas : public Component {
  public:
    Vec2 referenceResolution{1920, 1080};
    CanvasScaleMode scaleMode = CanvasScaleMode::ScaleWithScreenSize;
    // With ScaleWithScreenSize: 0 fits the reference width to the screen, 1 the height, and values
    // between blend the two (geometrically, so 0.5 is fair to both in landscape and portrait).
    float matchWidthOrHeight = 0;
    float scaleFactor = 1;  // with ConstantPixelSize
    int sortOrder = 0;

    static void describe(TypeBuilder<Canvas>& t);

    // Pixels per canvas unit on a screen of this size.
    float scaleFor(const Vec2& screenSize) const;
    // True when no ancestor carries a canvas: this canvas starts a layer of its own.
    bool isRootCanvas() const;
};

}  // namespace cardgame
