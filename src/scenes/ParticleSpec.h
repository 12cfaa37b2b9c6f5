#pragma once

#include "platform/core/ContentReader.h"
#include "platform/core/Math.h"

namespace cardgame {

class ParticleSystem;

// A burst of particles as a content file gives it:
//   { "count": 40, "rate": 0, "speed": 400, "lifetime": 1, "size": 14, "gravity": 300,
//     "colour": [1, 0.85, 0.3, 1] }
// "rate" (particles a second while shown) may be left out.
struct ParticleSpec {
    int count = 40;
    float rate = 0;
    float speed = 400;
    float lifetime = 1;
    float size = 14;
    float gravity = 0;
    Vec4 colour{1, 1, 1, 1};

    static ParticleSpec read(const ContentNode& node);
    // Sets the system's burst from the spec, each particle's colour a little apart from the others.
    void applyTo(ParticleSystem& system) const;
};

}  // namespace cardgame
