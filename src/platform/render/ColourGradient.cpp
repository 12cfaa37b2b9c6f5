#include "platform/render/ColourGradient.h"

namespace cardgame {

Vec4 ColourGradient::evaluate(float fraction) const {
    if (keys.empty()) return Vec4(1);
    if (fraction <= keys.front().at) return keys.front().colour;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Key& a = keys[i - 1];
        const Key& b = keys[i];
        if (fraction > b.at) continue;
        const float span = b.at - a.at;
        return span <= 0 ? b.colour : glm::mix(a.colour, b.colour, (fraction - a.at) / span);
    }
    return keys.back().colour;
}

}  // namespace cardgame
