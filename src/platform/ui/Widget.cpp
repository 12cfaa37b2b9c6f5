/*
 * Publishes the colour, as text, and the raycast flag that widget types have in common.
 */
#include "platform/ui/Widget.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"

namespace cardgame {

void Widget::describe(TypeBuilder<Widget>& t) {
    t.field("colour", [](const Widget& w) { return colourText(w.colour); });
    t.field("raycastTarget", &Widget::raycastTarget);
}

}  // namespace cardgame
