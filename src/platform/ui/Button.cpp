/*
 * Exposes the button's event and click operation by name, and raises the event only while
 * canInteract() permits it, for pointer and direct calls alike.
 */
#include "platform/ui/Button.h"

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Button::describe(TypeBuilder<Button>& t) {
    t.template base<Selectable>();
    t.name("Button");
    t.field("onClick", &Button::onClick);
    t.operation("Click", &Button::click);
}

bool Button::click() {
    if (!canInteract()) return false;
    onClick.raise();
    return true;
}

}  // namespace cardgame
