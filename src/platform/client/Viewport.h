#pragma once

namespace cardgame::client {

// A rectangle of the window in pixels, from the bottom left as OpenGL counts.
struct Viewport {
    int x = 0, y = 0, width = 1, height = 1;

    float aspect() const { return static_cast<float>(width) / static_cast<float>(height); }

    // The largest rectangle of aspectWidth:aspectHeight centred in a drawable; bars fill the rest.
    static Viewport fit(int drawableWidth, int drawableHeight, int aspectWidth, int aspectHeight);
};

}  // namespace cardgame::client
