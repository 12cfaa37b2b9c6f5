#pragma once

#include "platform/core/Math.h"

namespace cardgame {

// One pointer's event as widgets get it: where it is now and where it went down, in screen pixels
// (top-left origin, y down). Pointer 0 is the mouse or the first finger.
struct UiPointer {
    int id = 0;
    Vec2 position{0};
    Vec2 pressPosition{0};
};

}  // namespace cardgame
