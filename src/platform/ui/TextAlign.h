#pragma once

#include "platform/core/Math.h"

namespace cardgame {

// Where text sits in its box: a row (upper, middle, lower) and a column (left, centre, right).
enum class TextAlign {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The alignment as fractions of the free space: x 0 left .. 1 right, y 0 top .. 1 bottom (screen
// order, the way a text renderer lays out lines).
inline Vec2 alignmentFraction(TextAlign align) {
    const int i = static_cast<int>(align);
    return {float(i % 3) * 0.5f, float(i / 3) * 0.5f};
}

}  // namespace cardgame
