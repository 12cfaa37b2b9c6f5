/*
 * %g drops trailing zeros, so opaque white reads "(1, 1, 1, 1)".
 */
#include "platform/render/ColourText.h"

#include <cstdio>

namespace cardgame {

std::string colourText(const Vec4& c) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%g, %g, %g, %g)", c.x, c.y, c.z, c.w);
    return buffer;
}

}  // namespace cardgame
