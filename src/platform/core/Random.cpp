#include "platform/core/Random.h"

namespace cardgame {

int Random::range(int min, int max) {
    if (max <= min) return min;
    // Own reduction rather than std::uniform_int_distribution, whose results differ between
    // standard libraries: a seed must replay the same game everywhere.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do draw = engine_();
    while (draw >= limit);
    return static_cast<int>(min + static_cast<int64_t>(draw % span));
}

float Random::range(float min, float max) {
    // 24 random bits over [0, 2^24] inclusive, so both ends can come up.
    const uint64_t draw = engine_() % ((1ULL << 24) + 1);
    const float t = static_cast<float>(draw) / static_cast<float>(1 << 24);
    return min + (max - min) * t;
}

}  // namespace cardgame
