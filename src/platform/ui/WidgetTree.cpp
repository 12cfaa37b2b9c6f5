#include "platform/ui/WidgetTree.h"

#include <algorithm>
#include <unordered_map>

#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

namespace {

struct Walk {
    std::vector<WidgetDraw> draws;
    std::vector<Selectable*> controls;  // within this call only
    int sortOrder = 0;

    void visit(const GameObject& object, const WidgetLayout& layout, std::optional<UiRect> clip) {
        const ScreenQuad quad = layout.quad();
        for (const auto& component : object.components())
            if (component->enabled() && dynamic_cast<const RectMask*>(component.get())) {
                clip = combineClips(clip, quad.bounds());
                break;
            }
        for (const auto& component : object.components()) {
            if (!component->enabled()) continue;
            if (auto* widget = dynamic_cast<Widget*>(component.get()))
                draws.push_back(
                    {Ref<Widget>(widget), quad, widget->colour, layout.pixelScale(), sortOrder, clip});
            else if (auto* control = dynamic_cast<Selectable*>(component.get()))
                controls.push_back(control);
        }
        for (const GameObject* child : object.transform().children()) {
            if (!child->activeSelf()) continue;
            if (auto nested = child->getComponent<Canvas>(); nested && !nested->enabled()) continue;
            visit(*child, layout.child(*child), clip);
        }
    }
};

}  // namespace

std::vector<Ref<Canvas>> canvasesInDrawOrder(Runtime& runtime) {
    std::vector<Ref<Canvas>> out;
    for (auto& canvas : runtime.findObjectsOfType<Canvas>())
        if (canvas->enabled() && canvas->isRootCanvas()) out.push_back(canvas);
    // Stable, so canvases with equal sort orders keep the order in which they were found.
    std::stable_sort(out.begin(), out.end(),
                     [](const Ref<Canvas>& a, const Ref<Canvas>& b) { return a->sortOrder < b->sortOrder; });
    return out;
}

std::vector<WidgetDraw> widgetsInDrawOrder(Runtime& runtime) {
    const Vec2 screen = runtime.service<Screen>().size();
    Walk walk;
    for (const Ref<Canvas>& canvas : canvasesInDrawOrder(runtime)) {
        walk.sortOrder = canvas->sortOrder;
        walk.visit(canvas->gameObject(), WidgetLayout::ofCanvas(*canvas, screen), std::nullopt);
    }
    // Controls tint the widget that shows them, wherever it sits in the tree.
    std::unordered_map<const Widget*, size_t> index;
    for (size_t i = 0; i < walk.draws.size(); ++i) index[walk.draws[i].widget.get()] = i;
    for (const Selectable* control : walk.controls)
        if (auto it = index.find(control->shownBy().get()); it != index.end())
            walk.draws[it->second].colour *= control->tint();
    return std::move(walk.draws);
}

}  // namespace cardgame
