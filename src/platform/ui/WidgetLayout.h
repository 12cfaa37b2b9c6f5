#pragma once

#include <optional>

#include <glm/mat3x3.hpp>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/UiRect.h"

namespace cardgame {

class Canvas;
class GameObject;
class RectTransform;

// Where one object of a widget tree sits: its rectangle in its own space (canvas units from its
// pivot, y up) and the map from that space to screen pixels (top-left origin, y down). Pure math
// over the tree; walking a canvas top-down computes each level once.
struct WidgetLayout {
    glm::mat3 toScreen{1.0f};
    UiRect rect;
    Ref<Canvas> canvas;

    ScreenQuad quad() const;
    Vec2 localToScreen(const Vec2& local) const { return Vec2(toScreen * Vec3(local, 1)); }
    Vec2 screenToLocal(const Vec2& screenPoint) const;
    // Pixels per canvas unit up the widget's own y axis, with the canvas scale and every local scale
    // above it: what a font size is multiplied by.
    float pixelScale() const { return glm::length(Vec2(toScreen[1])); }

    // A root canvas covers the screen; its own space has its origin at the screen's lower-left.
    static WidgetLayout ofCanvas(const Canvas& canvas, const Vec2& screenSize);
    // A rect transform placed in a parent's rectangle.
    static WidgetLayout placeIn(const RectTransform& rect, const UiRect& parentRect,
                                const glm::mat3& parentToScreen);
    // The layout of a child of the object this layout belongs to.
    WidgetLayout child(const GameObject& child) const;
    // Walks up to the object's canvas and back down; none off a canvas.
    static std::optional<WidgetLayout> of(const GameObject& object, const Vec2& screenSize);
};

}  // namespace cardgame
