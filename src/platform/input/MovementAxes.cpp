/*
 * Reads the held movement keys from the input and combines them into a two-axis direction.
 */
#include "platform/input/MovementAxes.h"

#include "platform/input/Input.h"

namespace cardgame {
namespace {

float axis(const Input& input, const char* negKey, const char* negArrow, const char* posKey,
           const char* posArrow) {
    const bool negative = input.keyHeld(negKey) || input.keyHeld(negArrow);
    const bool positive = input.keyHeld(posKey) || input.keyHeld(posArrow);
    // Each side counts once however many of its keys are held: A with Left gives 0 - 1 = -1.
    return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace

Vec2 movementAxes(const Input& input) {
    return Vec2(axis(input, "A", "Left", "D", "Right"), axis(input, "S", "Down", "W", "Up"));
}

}  // namespace cardgame
