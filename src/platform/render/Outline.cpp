/*
 * Registers the outline's fields and operations; `enabled` is read through a lambda because it
 * comes from the component, not from a member here.
 */
#include "platform/render/Outline.h"

#include "platform/render/ColourText.h"
#include "platform/scene/FieldValues.h"

namespace cardgame {

void Outline::describe(TypeBuilder<Outline>& t) {
    t.name("Outline");
    t.field("enabled", [](const Outline& o) { return o.enabled(); });
    t.field("colour", [](const Outline& o) { return colourText(o.colour); });
    t.field("width", &Outline::width);
    t.operation("Enable", &Outline::Enable);
    t.operation("Disable", &Outline::Disable);
}

}  // namespace cardgame
