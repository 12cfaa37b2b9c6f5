#include "platform/ui/RectMask.h"

#include "platform/scene/Runtime.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

void RectMask::describe(TypeBuilder<RectMask>& t) {
    t.name("RectMask");
}

std::optional<UiRect> clipRectOf(const GameObject& object, const Vec2& screenSize) {
    std::optional<UiRect> clip;
    for (const GameObject* o = &object; o; o = o->transform().parent().get()) {
        bool masked = false;
        for (const auto& mask : o->getComponents<RectMask>()) masked |= mask->enabled();
        if (!masked) continue;
        if (const auto layout = WidgetLayout::of(*o, screenSize))
            clip = combineClips(clip, layout->quad().bounds());
    }
    return clip;
}

}  // namespace cardgame
