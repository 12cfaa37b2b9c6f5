#pragma once

#include <string>

#include "platform/ui/TextAlign.h"
#include "platform/ui/Widget.h"

namespace cardgame {

// A text in a widget tree, drawn in its rectangle. The font size is in canvas units, so it scales
// with the canvas like everything else.
class Text : public Widget {
  public:
    std::string text;
    float fontSize = 32;
    TextAlign alignment = TextAlign::UpperLeft;
    bool wrap = true;  // long lines break at the rectangle's width; otherwise they run past it
    // Drawn round the glyphs when its alpha is above 0, so the text reads on any background.
    Vec4 outline{0, 0, 0, 0};

    Text() { colour = Vec4(0.2f, 0.2f, 0.2f, 1); }

    static void describe(TypeBuilder<Text>& t);

    void setText(std::string value) { text = std::move(value); }
};

}  // namespace cardgame
