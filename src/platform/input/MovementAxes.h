#pragma once

#include "platform/core/Math.h"

namespace cardgame {

class Input;

// The movement keys as two axes in [-1, 1]: x is right (D or Right arrow) minus left (A or Left
// arrow), y is forward (W or Up arrow) minus back (S or Down arrow). Opposite keys cancel. A diagonal
// gives (±1, ±1); a controller that wants the same speed every way normalises it.
Vec2 movementAxes(const Input& input);

}  // namespace cardgame
