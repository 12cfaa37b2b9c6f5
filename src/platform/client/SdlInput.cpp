#include "platform/client/SdlInput.h"

#include <SDL.h>

#include "platform/client/Viewport.h"
#include "platform/input/Input.h"

namespace cardgame::client {

Vec2 SdlInput::toScreenPoint(Vec2 windowPoint, const Viewport& viewport, Vec2 pixelsPerPoint,
                             int drawableHeight) {
    // With a scale of 2, a drawable 1000 high and a viewport at y 100 with height 600, top is 300,
    // so window y 200 becomes pixel 400 and screen y 100.
    const Vec2 pixel = windowPoint * pixelsPerPoint;
    // The viewport counts from the bottom left, screen points from its top left.
    const float top = static_cast<float>(drawableHeight - viewport.y - viewport.height);
    return {pixel.x - static_cast<float>(viewport.x), pixel.y - top};
}

void SdlInput::handle(const SDL_Event& event, const Viewport& viewport, Vec2 pixelsPerPoint,
                      int drawableHeight) {
    auto point = [&](int x, int y) {
        return toScreenPoint(Vec2(static_cast<float>(x), static_cast<float>(y)), viewport, pixelsPerPoint,
                             drawableHeight);
    };
    auto inside = [&](Vec2 p) {
        return p.x >= 0 && p.y >= 0 && p.x < static_cast<float>(viewport.width) &&
               p.y < static_cast<float>(viewport.height);
    };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (const Vec2 p = point(event.button.x, event.button.y); inside(p)) {
                input_.press(p);
                pressed_ = true;
            }
            break;
        case SDL_MOUSEMOTION:
            input_.moveTo(point(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT || !pressed_) break;
            input_.moveTo(point(event.button.x, event.button.y));
            input_.release();
            pressed_ = false;
            break;
        case SDL_MOUSEWHEEL:
            // As the system reports it, with the player's choice of "natural" scrolling already applied.
            input_.turnWheel(Vec2(event.wheel.preciseX, event.wheel.preciseY));
            break;
        case SDL_KEYDOWN:
            if (!event.key.repeat)
                input_.pressKey(SDL_GetKeyName(event.key.keysym.sym));
            else if (event.key.keysym.sym == SDLK_BACKSPACE) {
                // Holding backspace keeps deleting, as in any text box.
                input_.releaseKey("Backspace");
                input_.pressKey("Backspace");
            }
            break;
        case SDL_KEYUP:
            input_.releaseKey(SDL_GetKeyName(event.key.keysym.sym));
            break;
        case SDL_TEXTINPUT:
            input_.typeText(event.text.text);
            break;
        default:
            break;
    }
}

void SdlInput::releaseAll() {
    input_.releaseAll();
    // A button-up that arrives after this is ignored until a new press.
    pressed_ = false;
}

}  // namespace cardgame::client
