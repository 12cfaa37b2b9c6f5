#pragma once

#include "platform/core/Math.h"

namespace cardgame {

// Whether the world box from `lo` to `hi` lies wholly outside one side of the view that `viewProj`
// (projection times view, OpenGL clip space) sees: then nothing of what it bounds can show. A box
// reaching over a corner of the view outside no single side counts as inside, which only costs drawing it.
bool outsideView(const Mat4& viewProj, const Vec3& lo, const Vec3& hi);

}  // namespace cardgame
