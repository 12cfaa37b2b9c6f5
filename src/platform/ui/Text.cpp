#include "platform/ui/Text.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"

namespace cardgame {

void Text::describe(TypeBuilder<Text>& t) {
    t.template base<Widget>();
    t.name("Text");
    t.field("text", &Text::text);
    t.field("fontSize", &Text::fontSize);
    t.field("alignment", &Text::alignment);
    t.field("wrap", &Text::wrap);
    t.field("outline", [](const Text& text) { return colourText(text.outline); });
    t.operation("SetText", &Text::setText);
}

}  // namespace cardgame
