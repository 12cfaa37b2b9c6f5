#pragma once

#include <cstdint>
#include <random>

namespace cardgame {

// The run's random source. Seedable, so a scenario or a test replays exactly.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eedULL) : engine_(seed) {}

    void seed(uint64_t seed) { engine_.seed(seed); }

    // Integer in [min, max); returns min when the range is empty.
    int range(int min, int max);
    // Float in [min, max], both ends included.
    float range(float min, float max);
    // Float in [0, 1].
    float value() { return range(0.0f, 1.0f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace cardgame
