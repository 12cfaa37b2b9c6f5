#include "platform/render/NearestLights.h"

#include <algorithm>

namespace cardgame {

void nearestLights(std::span<const LampReach> lamps, const Vec3& boxMin, const Vec3& boxMax, const Vec3& eye,
                   int limit, std::vector<int>& out) {
    if (limit <= 0) return;
    const Vec3 seen = glm::clamp(eye, boxMin, boxMax);
    struct Ranked {
        float score;
        int index;
    };
    // Few lamps reach any one mesh, so a short list kept sorted beats sorting them all.
    Ranked best[16];
    const int keep = std::min(limit, 16);
    int count = 0;
    for (size_t i = 0; i < lamps.size(); ++i) {
        const LampReach& lamp = lamps[i];
        const Vec3 closest = glm::clamp(lamp.position, boxMin, boxMax);
        const Vec3 gap = lamp.position - closest;
        if (lamp.range <= 0 || glm::dot(gap, gap) >= lamp.range * lamp.range) continue;
        const Vec3 d = lamp.position - seen;
        const Ranked r{glm::dot(d, d), static_cast<int>(i)};
        if (count == keep && r.score >= best[count - 1].score) continue;
        int at = count < keep ? count++ : count - 1;
        while (at > 0 && best[at - 1].score > r.score) {
            best[at] = best[at - 1];
            --at;
        }
        best[at] = r;
    }
    for (int i = 0; i < count; ++i) out.push_back(best[i].index);
}

}  // namespace cardgame
