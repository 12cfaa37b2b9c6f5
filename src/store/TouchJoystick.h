#pragma once

#include "platform/ui/Selectable.h"

namespace cardgame {

// The on-screen movement stick: dragging from where it was pressed gives a direction, full at
// `radius` pixels; letting go recentres it.
class TouchJoystick : public Selectable {
public:
    float radius = 120;

    static void describe(TypeBuilder<TouchJoystick>& t);

    // x right, y forward, each in -1..1.
    Vec2 value() const { return value_; }

    void pointerPressed(const UiPointer& p) override;
    void pointerDragged(const UiPointer& p) override;
    void pointerReleased(const UiPointer& p) override;
    void onDisable() override;

private:
    Vec2 value_{0};
};

// The touch-drag look area: the pointer's movement while it is held here turns the view.
class TouchLookArea : public Selectable {
public:
    static void describe(TypeBuilder<TouchLookArea>& t);

    // Pixels dragged since the last call.
    Vec2 takeDelta();

    void pointerPressed(const UiPointer& p) override;
    void pointerDragged(const UiPointer& p) override;
    void pointerReleased(const UiPointer& p) override;

private:
    Vec2 last_{0};
    Vec2 delta_{0};
};

}  // namespace cardgame
