/*
 * Derives a control's tint, the widget that shows it and the reason it is unusable from its
 * current state.
 */
#include "platform/ui/Selectable.h"

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Widget.h"

namespace cardgame {

void Selectable::describe(TypeBuilder<Selectable>& t) {
    t.field("interactable", &Selectable::interactable);
    t.field("targetGraphic", &Selectable::targetGraphic);
}

Ref<Widget> Selectable::shownBy() const {
    return targetGraphic ? targetGraphic : getComponent<Widget>();
}

// The first failing check is reported, so a disabled control on an inactive object names the
// object.
std::string Selectable::whyNotUsable() const {
    if (!gameObject().activeInHierarchy()) return "its object is not active in the hierarchy";
    if (!enabled()) return "it is disabled";
    if (!interactable) return "it is not interactable";
    return {};
}

Vec4 Selectable::tint() const {
    // Tested before pressed_, so losing interactability during a press shows at once.
    if (!interactable) return {0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed_) return {0.78f, 0.78f, 0.78f, 1};
    return Vec4(1);
}

}  // namespace cardgame
