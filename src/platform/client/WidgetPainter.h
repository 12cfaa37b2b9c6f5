#pragma once

#include "platform/core/Math.h"

struct ImDrawList;
struct ImFont;

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

class TextureCache;

// Where the game's screen lies in ImGui's coordinates: ImGui counts in window points, the game in
// pixels of its viewport from the viewport's top-left corner.
struct ScreenMapping {
    Vec2 origin{0};          // the viewport's top-left corner, in drawable pixels
    Vec2 size{1};            // the viewport, in pixels
    Vec2 pixelsPerPoint{1};  // drawable pixels per window point

    Vec2 toImGui(Vec2 screenPoint) const { return (screenPoint + origin) / pixelsPerPoint; }
};

// Paints the retained widget tree into an ImGui draw list, back to front as the tree orders it: images
// (sprites painted from their names, or plain colour) with their fill, texts in the game's font with
// their alignment and wrapping, and the toasts on top. A widget under a mask or scroll view is clipped
// to what the masks leave it, and one clipped away entirely is not painted at all. The control under the
// pointer lights up a little (the press and disabled looks come from the controls themselves).
class WidgetPainter {
  public:
    WidgetPainter(ImFont& font, TextureCache& textures) : font_(font), textures_(textures) {}

    // `pointer` is the game's pointer position; `hover` is false while the mouse is outside the window.
    void paint(Runtime& runtime, ImDrawList& drawList, const ScreenMapping& mapping, Vec2 pointer,
               bool hover);

    // How much a hovered control's colour brightens toward white.
    static constexpr float kHoverLift = 0.12f;

  private:
    void paintToasts(Runtime& runtime, ImDrawList& drawList, const ScreenMapping& mapping);

    ImFont& font_;
    TextureCache& textures_;
};

}  // namespace cardgame::client
