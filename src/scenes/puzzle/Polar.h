#pragma once

#include <cmath>

#include "platform/core/Math.h"

namespace cardgame {

// The point `radius` from the origin, `degrees` anticlockwise from the right.
inline Vec2 polar(float degrees, float radius) {
    const float r = glm::radians(degrees);
    return {radius * std::cos(r), radius * std::sin(r)};
}

}  // namespace cardgame
