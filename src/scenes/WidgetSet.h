#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "scenes/WidgetSpec.h"

namespace cardgame {

// The widgets of one part of a screen, by the names its builder gives them, read whole from an object
// of widget specs: { "CashBack": {...}, "CashTxt": {...} }. Every name the builder uses must be there
// and every key must be one of them, so a builder never meets a missing widget and a misspelt key is
// an error rather than a widget that silently keeps its old place.
class WidgetSet {
  public:
    static WidgetSet read(const ContentNode& node, std::initializer_list<std::string_view> names);

    // Throws std::logic_error for a name that was not read: that is a fault of the builder.
    const WidgetSpec& operator[](std::string_view name) const;

  private:
    std::vector<std::pair<std::string, WidgetSpec>> specs_;
};

// A panel that covers its parent: the colour behind it and the widgets on it.
//   { "backdrop": [0, 0, 0, 0.7], "widgets": { "Box": {...}, "CloseButton": {...} } }
struct PanelSpec {
    Vec4 backdrop{0, 0, 0, 0};
    WidgetSet widgets;

    static PanelSpec read(const ContentNode& node, std::initializer_list<std::string_view> names);
};

// The reference resolution of a canvas, the size its widgets' numbers are laid out in: [1920, 1080].
Vec2 readCanvasSize(const ContentNode& node);

}  // namespace cardgame
