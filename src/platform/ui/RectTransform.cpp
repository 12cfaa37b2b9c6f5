#include "platform/ui/RectTransform.h"

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

void RectTransform::describe(TypeBuilder<RectTransform>& t) {
    t.name("RectTransform");
    t.field("anchorMin", &RectTransform::anchorMin);
    t.field("anchorMax", &RectTransform::anchorMax);
    t.field("anchoredPosition", &RectTransform::anchoredPosition);
    t.field("sizeDelta", &RectTransform::sizeDelta);
    t.field("pivot", &RectTransform::pivot);
}

void RectTransform::stretchToParent() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    anchoredPosition = Vec2(0);
    sizeDelta = Vec2(0);
}

// Uses the current pivot, so set that first. On one axis, min 10 and max 110 with pivot 0.5 give
// size 100 and position 60.
void RectTransform::setOffsets(const Vec2& min, const Vec2& max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
}

std::optional<WidgetLayout> RectTransform::layout() const {
    return WidgetLayout::of(gameObject(), runtime().service<Screen>().size());
}

UiRect RectTransform::rect() const {
    if (auto l = layout()) return l->rect;
    return WidgetLayout::placeIn(*this, UiRect{}, {}).rect;
}

ScreenQuad RectTransform::screenQuad() const {
    if (auto l = layout()) return l->quad();
    return {};
}

bool RectTransform::isVisibleAt(const Vec2& screenPoint) const {
    if (!containsScreenPoint(screenPoint)) return false;
    return clipShows(clipRectOf(gameObject(), runtime().service<Screen>().size()), screenPoint);
}

Vec2 RectTransform::screenToLocal(const Vec2& screenPoint) const {
    if (auto l = layout()) return l->screenToLocal(screenPoint);
    return Vec2(0);
}

Ref<Canvas> RectTransform::canvas() const {
    for (Ref<Canvas> c = gameObject().getComponentInParent<Canvas>(); c;) {
        if (c->isRootCanvas()) return c;
        // A nested canvas is passed over by searching again from its parent.
        Ref<GameObject> above = c->transform().parent();
        c = above ? above->getComponentInParent<Canvas>() : Ref<Canvas>();
    }
    return {};
}

}  // namespace cardgame
