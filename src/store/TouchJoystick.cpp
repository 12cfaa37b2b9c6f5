/*
 * Turns pointer events into two inputs the player's controller polls: the stick holds a direction
 * for as long as it is pushed, while the look area adds up movement until it is collected.
 */
#include "store/TouchJoystick.h"

namespace cardgame {

void TouchJoystick::describe(TypeBuilder<TouchJoystick>& t) {
    t.name("TouchJoystick");
    t.template base<Selectable>();
    t.field("radius", &TouchJoystick::radius);
    t.field("value", [](const TouchJoystick& j) { return j.value(); });
}

void TouchJoystick::pointerPressed(const UiPointer& p) {
    Selectable::pointerPressed(p);
    value_ = Vec2(0);
}

void TouchJoystick::pointerDragged(const UiPointer& p) {
    // Screen y grows downward; pushing the stick up walks forward.
    Vec2 offset = (p.position - p.pressPosition) / radius;
    offset.y = -offset.y;
    const float length = glm::length(offset);
    // With a radius of 120, a drag of 60 to the right gives (0.5, 0), and 240 is cut to (1, 0).
    value_ = length > 1 ? offset / length : offset;
}

void TouchJoystick::pointerReleased(const UiPointer& p) {
    Selectable::pointerReleased(p);
    value_ = Vec2(0);
}

void TouchJoystick::onDisable() {
    Selectable::onDisable();
    // A stick disabled in mid-drag would otherwise keep its last direction and the player would
    // walk on.
    value_ = Vec2(0);
}

void TouchLookArea::describe(TypeBuilder<TouchLookArea>& t) {
    t.name("TouchLookArea");
    t.template base<Selectable>();
}

// Reading empties the total, so it suits a single reader per frame; a second call would get zero.
Vec2 TouchLookArea::takeDelta() {
    const Vec2 d = delta_;
    delta_ = Vec2(0);
    return d;
}

void TouchLookArea::pointerPressed(const UiPointer& p) {
    Selectable::pointerPressed(p);
    // Measures the first drag from this press, so the view does not jump by the distance from the
    // previous one.
    last_ = p.position;
}

void TouchLookArea::pointerDragged(const UiPointer& p) {
    delta_ += p.position - last_;
    last_ = p.position;
}

void TouchLookArea::pointerReleased(const UiPointer& p) { Selectable::pointerReleased(p); }

}  // namespace cardgame
