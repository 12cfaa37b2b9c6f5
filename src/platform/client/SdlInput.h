#pragma once

#include "platform/core/Math.h"

union SDL_Event;

namespace cardgame {
class Input;
}

namespace cardgame::client {

struct Viewport;

// Feeds the window's mouse, touch and keyboard events into the game's Input queue. Touch comes as the
// mouse events SDL makes from the first finger, so one pointer model serves both; the wheel turns at the
// pointer's last position. Pointer positions
// become screen points: pixels of the game's viewport from its top-left corner.
class SdlInput {
  public:
    explicit SdlInput(Input& input) : input_(input) {}

    // `pixelsPerPoint` turns window coordinates into drawable pixels (above one on high-density
    // displays); `drawableHeight` is the height of the whole drawable, bars included.
    void handle(const SDL_Event& event, const Viewport& viewport, Vec2 pixelsPerPoint, int drawableHeight);
    // The window lost focus: everything held is let go.
    void releaseAll();

    static Vec2 toScreenPoint(Vec2 windowPoint, const Viewport& viewport, Vec2 pixelsPerPoint,
                              int drawableHeight);

  private:
    Input& input_;
    bool pressed_ = false;
};

}  // namespace cardgame::client
