#pragma once

#include <string>

#include "platform/core/Math.h"

namespace cardgame {

// "(r, g, b, a)" with components in 0..1, the form colour fields show in dumps and scripts.
std::string colourText(const Vec4& colour);

}  // namespace cardgame
