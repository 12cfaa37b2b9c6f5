#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/UiPointer.h"
#include "platform/ui/UiRect.h"

namespace cardgame {

class RectTransform;

// A viewport onto a content rectangle larger than itself, which the player drags or wheels through.
// The scroll view sits on the viewport's object: that object's rectangle is the viewport, and the
// widgets of its subtree are clipped to it as a RectMask clips them. `content` is a rectangle below
// it (usually its child, anchored to its top edge) holding the rows.
//
// The content's anchored position is the scroll position: the scroll view keeps no position of its
// own, so code may resize or move the content (refit a list as its rows change) and the view goes on
// from there. It only keeps the content within its ends: the content's top edge never below the
// viewport's top and its bottom edge never above the viewport's bottom (left and right likewise);
// content shorter than the viewport sits at its top (narrower: at its left). No elastic overshoot.
//
// The pointer reaches it through the UI ray caster, by the widgets it hits: a press on anything in
// the viewport (give the viewport an Image, transparent if need be, to catch presses between rows)
// that moves farther than the drag threshold drags the content along with it, and a button pressed
// there is released without a click (a slider keeps its own drags); the wheel over the viewport
// scrolls `wheelStep` a notch.
// An axis that is off is left alone entirely: not dragged, wheeled, set or kept within its ends.
class ScrollView : public RectMask {
  public:
    Ref<RectTransform> content;
    bool vertical = true;
    bool horizontal = false;
    // How far one notch of the wheel scrolls, in canvas units of the content's parent.
    float wheelStep = 60;

    static void describe(TypeBuilder<ScrollView>& t);

    // How far the content is scrolled from its rest at the top left, in canvas units of its parent:
    // x to the right, y downward (the content moves up as y grows).
    Vec2 scrollOffset() const;
    // The largest offset on each axis: how much taller (wider) the content is than the viewport.
    Vec2 maxScrollOffset() const;
    // Clamped to the ends, on the axes that are on.
    void setScrollOffset(Vec2 offset);
    void scrollBy(Vec2 delta) { setScrollOffset(scrollOffset() + delta); }

    // The offset as a fraction of the largest: x 0 at the left end and 1 at the right, y 0 at the top
    // and 1 at the bottom; 0 on an axis whose content fits in the viewport.
    Vec2 normalizedPosition() const;
    void setNormalizedPosition(Vec2 position);
    void setVerticalPosition(float fraction);
    void setHorizontalPosition(float fraction);

    bool dragging() const { return dragging_; }

    // From the UI ray caster. A drag moves the content by the pointer's way since it went down, as if
    // the press had grabbed the content there.
    void beginDrag(const UiPointer& pointer);
    void drag(const UiPointer& pointer);
    void endDrag() { dragging_ = false; }
    // Notches of the wheel: y up (away from the player) shows what lies above, x right.
    void wheel(Vec2 notches);

    // Pulls the content back within its ends after code moved or shrank it.
    void lateUpdate() override { setScrollOffset(scrollOffset()); }
    void onDisable() override { dragging_ = false; }

  private:
    // The content's and the viewport's rectangles in the space of the content's parent (canvas
    // units, y up), where moving the anchored position moves the content by as much.
    struct Frame {
        UiRect content;
        UiRect viewport;
        glm::mat3 parentToScreen{1.0f};

        Vec2 offset() const { return {viewport.min.x - content.min.x, content.max.y - viewport.max.y}; }
        Vec2 most() const { return glm::max(Vec2(0), content.size() - viewport.size()); }
    };
    std::optional<Frame> frame() const;
    bool on(int axis) const { return axis == 0 ? horizontal : vertical; }

    bool dragging_ = false;
    Vec2 dragStartPosition_{0};  // the content's anchored position when the drag began
    Vec2 dragGrab_{0};           // where the press went down, in the content's parent's space
};

}  // namespace cardgame
