#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/ScreenQuad.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"

namespace cardgame {

enum class FillMethod {
    Horizontal,  // origin 0 fills from the left, 1 from the right
    Vertical,    // origin 0 fills from the bottom, 1 from the top
    Radial,      // sweeps about the centre from origin 0 bottom, 1 right, 2 top or 3 left
};

// A corner of a triangle to draw: a screen position (pixels, y down) and where it lies in the
// widget's rectangle (u right, v up, both 0..1). A texture stored top row first samples at (u, 1 - v).
struct UiVertex {
    Vec2 position{0};
    Vec2 uv{0};
};

// A sprite (or a plain rectangle) drawn in its rectangle, tinted by its colour. The fill amount
// shows part of it, for bars and timers: 1 (the default) shows all of it, 0 none.
class Image : public Widget {
  public:
    Sprite sprite;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    bool fillClockwise = true;  // for Radial, as seen on the screen

    static void describe(TypeBuilder<Image>& t);

    float fillAmount() const { return fillAmount_; }
    // Kept within 0..1.
    void setFillAmount(float amount);
    void setSprite(Sprite s) { sprite = std::move(s); }

    // The visible part as a list of triangles (three vertices each) over the widget's quad; empty at
    // fill 0.
    std::vector<UiVertex> fillTriangles(const ScreenQuad& quad) const;

  private:
    float fillAmount_ = 1;
};

}  // namespace cardgame
