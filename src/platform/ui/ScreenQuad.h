#pragma once

#include <array>

#include "platform/core/Math.h"
#include "platform/ui/UiRect.h"

namespace cardgame {

// A widget's rectangle on the screen, in pixels from the top-left corner of the window, y down.
// The corners are the widget's own bottom-left, top-left, top-right and bottom-right, in that order,
// so a rotated or mirrored widget still names them the same way (texture v runs from bottom to top).
struct ScreenQuad {
    std::array<Vec2, 4> corners{};

    Vec2 bottomLeft() const { return corners[0]; }
    Vec2 topLeft() const { return corners[1]; }
    Vec2 topRight() const { return corners[2]; }
    Vec2 bottomRight() const { return corners[3]; }

    // The smallest screen rectangle holding the quad: its on-screen extent for an unrotated widget.
    UiRect bounds() const;
    // The point at (u, v) of the widget's rectangle: (0, 0) is its bottom-left, (1, 1) its top-right.
    Vec2 at(const Vec2& uv) const;
    // Inside or on an edge; a quad of zero area contains nothing.
    bool contains(const Vec2& point) const;
};

}  // namespace cardgame
