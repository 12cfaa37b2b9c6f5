#pragma once

#include "platform/core/Math.h"

namespace cardgame {

class Runtime;

// For the development scenes: puts the player's body at `feet` and looks at `target` as a player
// turns, the body about the vertical and the eye only pitching.
void standAndLook(Runtime& runtime, const Vec3& feet, const Vec3& target);

}  // namespace cardgame
