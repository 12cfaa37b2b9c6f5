#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiPointer.h"

namespace cardgame {

class Widget;

// A control the pointer works (button, slider, input field). It takes the pointer through the
// widgets on its object and below it: the topmost raycast target under the pointer belongs to the
// nearest enabled control above it, which gets the press even when it is not interactable (and
// then ignores it), so a press never falls through a control to one behind it.
class Selectable : public Component {
  public:
    bool interactable = true;
    // The widget that shows the control's state; the widget on the control's own object when unset.
    Ref<Widget> targetGraphic;

    // Registers the shared fields; each control calls it through `t.template base<Selectable>()`.
    static void describe(TypeBuilder<Selectable>& t);

    void setInteractable(bool value) { interactable = value; }
    // Interactable, enabled and active in the hierarchy.
    bool canInteract() const { return interactable && isActiveAndEnabled(); }
    // Why the control cannot be used, for a script's failure message; empty when it can.
    std::string whyNotUsable() const;
    bool pressed() const { return pressed_; }

    Ref<Widget> shownBy() const;
    // Multiplies the target graphic's colour: dimmed while pressed, greyed and half transparent while
    // it cannot be used.
    Vec4 tint() const;

    // Pointer events, sent by the UiRaycaster only while the control can be used.
    virtual void pointerPressed(const UiPointer&) { pressed_ = true; }
    virtual void pointerDragged(const UiPointer&) {}
    // Also sent, without a click, when the press is cancelled.
    virtual void pointerReleased(const UiPointer&) { pressed_ = false; }
    // Press and release over the same control.
    virtual void pointerClicked(const UiPointer&) {}
    // The control's own use of a drag (a slider's): a scroll view around it does not take the drag.
    virtual bool keepsDrags() const { return false; }

    void onDisable() override { pressed_ = false; }

  protected:
    bool pressed_ = false;
};

}  // namespace cardgame
