#pragma once

#include "platform/core/Math.h"

namespace cardgame {

// An axis-aligned rectangle, by its lower and upper corners. Widget layout uses it in canvas units
// (y up); screen bounds use it in pixels (y down).
struct UiRect {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 size() const { return max - min; }
    float width() const { return max.x - min.x; }
    float height() const { return max.y - min.y; }
    Vec2 center() const { return (min + max) * 0.5f; }
    // Edges count as inside, so a point on a shared edge hits the widget drawn on top.
    bool contains(const Vec2& p) const {
        return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
    }
    // No area: nothing drawn inside it shows.
    bool empty() const { return !(max.x > min.x && max.y > min.y); }
    // The part both rectangles cover; empty when they do not overlap.
    UiRect intersect(const UiRect& other) const {
        UiRect r{glm::max(min, other.min), glm::min(max, other.max)};
        r.max = glm::max(r.max, r.min);
        return r;
    }
    bool overlaps(const UiRect& other) const { return !intersect(other).empty(); }
};

}  // namespace cardgame
