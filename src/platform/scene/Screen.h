#pragma once

#include "platform/core/Math.h"

namespace cardgame {

class Runtime;

// The size of the game's view in pixels. Screen points have their origin at the top-left corner
// with y down; the client sets the size from its window (and again when it is resized), headless runs
// keep the default.
class Screen {
  public:
    static constexpr int kDefaultWidth = 1280;
    static constexpr int kDefaultHeight = 720;

    explicit Screen(Runtime&) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Vec2 size() const { return Vec2(width_, height_); }
    float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Sizes below one pixel are raised to one, so the aspect stays finite.
    void setSize(int width, int height);

  private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
};

}  // namespace cardgame
