#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"
#include "platform/ui/WidgetTree.h"

namespace cardgame {

class InputField;
class Runtime;
class ScrollView;
class Selectable;
class Widget;

// The pointer and the keyboard on widgets, for the run. Points are screen pixels from the window's
// top-left corner, y down (what SDL reports); the layout is computed from the current Screen size.
//
// Input calls, in the frame's input step:
//   pointerDown(p)  a press: the topmost raycast target under p picks its control (the nearest
//                   enabled button, slider or input field above it), which is pressed if it can be
//                   used; a press anywhere but on the input field being edited ends its editing.
//   pointerMove(p)  while held: the pressed control follows it (a slider's value tracks the pointer).
//                   A press inside a scroll view that moves farther than the drag threshold becomes
//                   a drag of its content: the control pressed (unless it keeps drags, as a slider
//                   does) is released without a click, and the nearest scroll view above the widget
//                   hit follows the pointer from then on.
//   pointerUp(p)    the release: the pressed control is released, then clicked if the pointer is
//                   still over it (a button raises onClick); a drag of a scroll view just ends.
//   wheel(p, n)     the wheel turned n notches over p: the nearest scroll view above the widget hit
//                   there scrolls.
// pointerDown and pointerUp return whether that press went down on a widget: the press belongs to
// the UI, so it must not also become a tap on the 3D scene or a camera drag.
// Keys go to the input field being edited: typeText (UTF-8, Enter ends editing), backspace, submit.
class UiRaycaster {
  public:
    explicit UiRaycaster(Runtime& runtime) : runtime_(runtime) {}

    // The topmost active, enabled raycast-target widget at the point (canvas sort order first, then
    // later in the tree on top); null when the point is over no widget.
    Ref<Widget> raycast(const Vec2& screenPoint);
    // Every such widget at the point, topmost first.
    std::vector<Ref<Widget>> raycastAll(const Vec2& screenPoint);
    bool isOverUi(const Vec2& screenPoint) { return bool(raycast(screenPoint)); }
    // The control a press at the point goes to (the nearest enabled control above the topmost
    // raycast target), whether or not it can be used; null when none.
    Ref<Selectable> controlAt(const Vec2& screenPoint) { return controlFor(raycast(screenPoint)); }
    // What to draw, back to front (the same order the ray cast sees from the other end).
    std::vector<WidgetDraw> drawOrder() { return widgetsInDrawOrder(runtime_); }

    bool pointerDown(const Vec2& screenPoint, int pointer = 0);
    void pointerMove(const Vec2& screenPoint, int pointer = 0);
    bool pointerUp(const Vec2& screenPoint, int pointer = 0);
    // Releases without a click (the window lost the pointer).
    void pointerCancel(int pointer = 0);
    // Returns whether the point is over a widget.
    bool wheel(const Vec2& screenPoint, Vec2 notches);
    // How far a press may move, in pixels, before it drags a scroll view (as the game's input counts a
    // drag on the 3D scene).
    float dragThreshold() const { return dragThreshold_; }
    void setDragThreshold(float pixels) { dragThreshold_ = pixels; }
    // The control a held pointer is pressing; null when none.
    Ref<Selectable> pressedControl(int pointer = 0) const;

    Ref<InputField> focusedField() const { return focused_; }
    void typeText(const std::string& text);
    void backspace();
    void submit();

    // Kept by InputField as it starts and ends editing.
    void focus(InputField& field);
    void unfocus(InputField& field);

  private:
    struct Press {
        Ref<Selectable> control;
        Ref<ScrollView> scroll;  // what a drag of this press would move
        bool scrolling = false;
        Vec2 start{0};
        bool onUi = false;
    };

    static Ref<Selectable> controlFor(const Ref<Widget>& hit);
    static Ref<ScrollView> scrollViewFor(const Ref<Widget>& hit);
    void release(int pointer, const Vec2* at);

    Runtime& runtime_;
    std::map<int, Press> presses_;
    Ref<InputField> focused_;
    float dragThreshold_ = 10;
};

}  // namespace cardgame
