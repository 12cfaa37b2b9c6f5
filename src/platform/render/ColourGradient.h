#pragma once

#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// A colour that changes over a fraction from 0 to 1: colour keys at fractions, blended linearly
// between neighbours and held flat before the first key and after the last. No keys give white.
struct ColourGradient {
    struct Key {
        float at = 0;
        Vec4 colour{1, 1, 1, 1};
    };

    std::vector<Key> keys;  // in ascending `at`

    static ColourGradient between(const Vec4& from, const Vec4& to) { return {{{0, from}, {1, to}}}; }

    Vec4 evaluate(float fraction) const;
};

}  // namespace cardgame
