#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Keeps every stack of the loaded level in view: an orthographic camera looking down at the stage at
// `pitch` degrees, sized for the screen's current shape, with the screen's top and bottom bands (the
// in-game buttons) left free. It frames again after every frame's updates, so a new level or a new
// window shape is framed at once.
class StageCamera : public Component {
  public:
    float pitch = 22;
    float distance = 40;
    float topMargin = 0.22f;  // shares of the screen's height kept clear of stacks
    float bottomMargin = 0.14f;
    float sideMargin = 0.05f;  // share of the width on each side

    static void describe(TypeBuilder<StageCamera>& t);

    void start() override { Frame(); }
    void lateUpdate() override { Frame(); }

    void Frame();
};

}  // namespace cardgame
