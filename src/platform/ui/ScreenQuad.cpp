#include "platform/ui/ScreenQuad.h"

#include <algorithm>

namespace cardgame {

UiRect ScreenQuad::bounds() const {
    UiRect r{corners[0], corners[0]};
    for (const Vec2& c : corners) {
        r.min = glm::min(r.min, c);
        r.max = glm::max(r.max, c);
    }
    return r;
}

Vec2 ScreenQuad::at(const Vec2& uv) const {
    // Widgets are parallelograms on screen (no perspective), so two edges span the quad.
    return corners[0] + uv.x * (corners[3] - corners[0]) + uv.y * (corners[1] - corners[0]);
}

bool ScreenQuad::contains(const Vec2& point) const {
    auto cross = [](const Vec2& a, const Vec2& b) { return a.x * b.y - a.y * b.x; };
    // A mirrored widget winds the other way, so accept either winding as long as it is consistent.
    bool anyPositive = false, anyNegative = false;
    float area = 0;
    for (size_t i = 0; i < 4; ++i) {
        const Vec2& a = corners[i];
        const Vec2& b = corners[(i + 1) % 4];
        const float side = cross(b - a, point - a);
        anyPositive |= side > 0;
        anyNegative |= side < 0;
        area += cross(a, b);
    }
    return area != 0 && !(anyPositive && anyNegative);
}

}  // namespace cardgame
