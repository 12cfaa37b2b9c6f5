#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// A lamp as the choice of lights sees it: where it is and how far its light reaches.
struct LampReach {
    Vec3 position;
    float range;
};

// Appends to `out` the indices of at most `limit` (up to 16) lamps whose light reaches the world box from
// `boxMin` to `boxMax`, the brightest where the player looks first: lamps are ranked by their distance to the
// point of the box nearest `eye`. A shelf is lit by the lamps nearest it; a long floor or wall under a
// row of lamps, by those near the player (a surface much longer than the lamps' range and the limit
// cover is best built from pieces).
void nearestLights(std::span<const LampReach> lamps, const Vec3& boxMin, const Vec3& boxMax, const Vec3& eye,
                   int limit, std::vector<int>& out);

}  // namespace cardgame
