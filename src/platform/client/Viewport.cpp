/*
 * Fits a rectangle of a given shape into a drawable by shrinking the side that is too long and
 * centring it there.
 */
#include "platform/client/Viewport.h"

#include <algorithm>
#include <cmath>

namespace cardgame::client {

Viewport Viewport::fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight) {
    Viewport v;
    v.width = std::max(1, drawableWidth);
    v.height = std::max(1, drawableHeight);
    const double want = static_cast<double>(aspectWidth) / aspectHeight;
    // Too wide: 1920x1080 at 4:3 keeps the height, gets width 1440 and starts at x 240.
    if (static_cast<double>(v.width) / v.height > want) {
        v.width = std::max(1, static_cast<int>(std::lround(v.height * want)));
        v.x = (drawableWidth - v.width) / 2;
    } else {
        v.height = std::max(1, static_cast<int>(std::lround(v.width / want)));
        v.y = (drawableHeight - v.height) / 2;
    }
    return v;
}

}  // namespace cardgame::client
