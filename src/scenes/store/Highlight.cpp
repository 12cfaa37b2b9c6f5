#include "scenes/store/Highlight.h"

#include "platform/render/Outline.h"
#include "platform/scene/Runtime.h"
#include "store/SetOutline.h"

namespace cardgame {

HighlightContent readHighlightContent(const ContentNode& highlight) {
    highlight.allow({"colour", "width"});
    HighlightContent c;
    c.colour = highlight.colour("colour");
    c.width = highlight.real("width", 1, 12);
    return c;
}

void makeHighlightable(GameObject& object, const HighlightContent& look, bool aimSwitch) {
    Outline& outline = object.addComponent<Outline>(look.colour, look.width);
    outline.setEnabled(false);
    if (!aimSwitch) return;
    SetOutline& toggle = object.addComponent<SetOutline>();
    toggle.EnableOutline.bind(outline, "Enable");
    toggle.DisableOutline.bind(outline, "Disable");
}

}  // namespace cardgame
