#pragma once

#include "platform/core/Math.h"

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

// Where the scene is seen from this frame: the main camera's matrices (camera space is x right, y up,
// z forward; clip space is OpenGL's), or a fixed view of the origin when the scene has no camera.
struct CameraView {
    Mat4 view{1};
    Mat4 projection{1};
    Quat rotation = math::identity();
    // Camera-space x and y at depth one at the edges of the view, for the sky's rays.
    Vec2 extent{1};

    // Uses the screen size the runtime's Screen holds, which the client keeps equal to the viewport.
    static CameraView of(Runtime& runtime);
};

}  // namespace cardgame::client
