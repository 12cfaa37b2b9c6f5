#pragma once

#include "platform/core/Math.h"

namespace cardgame {

class Transform;

// Turns a first-person rig to look at a point, as a player turns: a camera on a body turns the body
// about the vertical (so the player walks where they look) and only pitches itself; a camera of its
// own turns whole. The point must not be where the eye stands.
void lookAsPlayer(Transform& eye, const Vec3& point);

}  // namespace cardgame
