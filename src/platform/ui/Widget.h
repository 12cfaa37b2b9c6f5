#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// Something drawn in a widget tree (an image or a text), with its object's RectTransform as its
// rectangle. Only raycast targets stop the pointer: a label over a button can let presses through
// to it or take them itself, and an inactive object or disabled widget is never hit.
class Widget : public Component {
  public:
    Vec4 colour{1, 1, 1, 1};
    bool raycastTarget = true;

    // Registers the shared fields; each widget type calls it through `t.template base<Widget>()`.
    static void describe(TypeBuilder<Widget>& t);

    void setColour(const Vec4& c) { colour = c; }
};

}  // namespace cardgame
