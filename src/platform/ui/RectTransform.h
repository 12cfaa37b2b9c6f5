#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

class Canvas;

// The rectangle of a widget, placed in its parent's rectangle. Anchors are fractions of the parent's
// rectangle: equal anchors pin the widget to one point of it, different ones stretch the widget with
// the parent. The pivot is the point of the widget (as fractions of its own size) that the anchored
// position places, and the point it scales and turns about. Units are canvas units, y up.
//
//   size          = (anchorMax - anchorMin) * parent size + sizeDelta
//   pivot's place = parent's lower-left + lerp(anchorMin, anchorMax, pivot) * parent size
//                   + anchoredPosition
//
// The object's Transform adds its local scale (x, y) and its rotation about the pivot; its local
// position is not used, the anchored position is the widget's place. An object in a widget tree
// without a RectTransform takes its parent's rectangle.
class RectTransform : public Component {
  public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100, 100};
    Vec2 pivot{0.5f};

    static void describe(TypeBuilder<RectTransform>& t);

    void setAnchoredPosition(const Vec2& p) { anchoredPosition = p; }
    void setAnchors(const Vec2& min, const Vec2& max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent's rectangle exactly.
    void stretchToParent();
    // Pins the widget by its pivot to the same point of its parent (0..1 on each axis), `position`
    // canvas units away, at `size`.
    void pinTo(Vec2 point, Vec2 position, Vec2 size) {
        setAnchors(point, point);
        pivot = point;
        anchoredPosition = position;
        sizeDelta = size;
    }
    // The lower-left and upper-right corners relative to their anchors (the edges' margins).
    Vec2 offsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    Vec2 offsetMax() const { return anchoredPosition + sizeDelta * (Vec2(1) - pivot); }
    void setOffsets(const Vec2& min, const Vec2& max);

    // Layout against the parents' rectangles and the current screen size. Off a canvas a widget has
    // no place: its rectangle is computed as if its parent were empty and its quad is all zero.
    std::optional<WidgetLayout> layout() const;
    UiRect rect() const;  // own rectangle, relative to the pivot
    Vec2 size() const { return rect().size(); }
    ScreenQuad screenQuad() const;
    UiRect screenRect() const { return screenQuad().bounds(); }
    bool containsScreenPoint(const Vec2& screenPoint) const { return screenQuad().contains(screenPoint); }
    // The point is inside the rectangle and no mask above clips it away there: what the ray cast
    // needs to hit a widget on it (a row scrolled out of its list's view is not).
    bool isVisibleAt(const Vec2& screenPoint) const;
    // A screen point in the widget's own space (canvas units from the pivot, y up).
    Vec2 screenToLocal(const Vec2& screenPoint) const;
    // The canvas whose layer the widget belongs to; null off a canvas.
    Ref<Canvas> canvas() const;
};

}  // namespace cardgame
