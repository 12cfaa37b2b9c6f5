#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/WidgetLayout.h"

namespace cardgame {

namespace {

// Smaller moves than this are rounding, not scrolling: the content is not touched for them.
constexpr float kSlack = 1e-4f;

}  // namespace

void ScrollView::describe(TypeBuilder<ScrollView>& t) {
    t.template base<RectMask>();
    t.name("ScrollView");
    t.field("content", &ScrollView::content);
    t.field("vertical", &ScrollView::vertical);
    t.field("horizontal", &ScrollView::horizontal);
    t.field("wheelStep", &ScrollView::wheelStep);
    t.field("normalizedPosition", [](const ScrollView& s) { return s.normalizedPosition(); });
    t.field("scrollOffset", [](const ScrollView& s) { return s.scrollOffset(); });
    t.field("dragging", [](const ScrollView& s) { return s.dragging(); });
    t.operation("SetVerticalPosition", &ScrollView::setVerticalPosition);
    t.operation("SetHorizontalPosition", &ScrollView::setHorizontalPosition);
}

std::optional<ScrollView::Frame> ScrollView::frame() const {
    if (!content) return std::nullopt;
    const Ref<GameObject> parent = content->transform().parent();
    if (!parent) return std::nullopt;
    const Vec2 screen = runtime().service<Screen>().size();
    const auto parentLayout = WidgetLayout::of(*parent, screen);
    if (!parentLayout) return std::nullopt;

    Frame f;
    f.parentToScreen = parentLayout->toScreen;
    f.content = WidgetLayout::placeIn(*content, parentLayout->rect, glm::mat3(1.0f)).quad().bounds();
    if (parent.get() == &gameObject()) {
        // The usual case, and exact: the viewport is the content's parent.
        f.viewport = parentLayout->rect;
    } else {
        const auto viewLayout = WidgetLayout::of(gameObject(), screen);
        if (!viewLayout) return std::nullopt;
        ScreenQuad inParent = viewLayout->quad();
        for (Vec2& corner : inParent.corners) corner = parentLayout->screenToLocal(corner);
        f.viewport = inParent.bounds();
    }
    return f;
}

Vec2 ScrollView::scrollOffset() const {
    const auto f = frame();
    return f ? f->offset() : Vec2(0);
}

Vec2 ScrollView::maxScrollOffset() const {
    const auto f = frame();
    return f ? f->most() : Vec2(0);
}

void ScrollView::setScrollOffset(Vec2 offset) {
    const auto f = frame();
    if (!f) return;
    const Vec2 now = f->offset(), most = f->most();
    for (int a = 0; a < 2; ++a) {
        if (!on(a)) continue;
        const float change = std::clamp(offset[a], 0.0f, most[a]) - now[a];
        if (std::abs(change) <= kSlack) continue;
        // Scrolling right moves the content left; scrolling down moves it up.
        content->anchoredPosition[a] += a == 0 ? -change : change;
    }
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 offset = scrollOffset(), most = maxScrollOffset();
    Vec2 out(0);
    for (int a = 0; a < 2; ++a)
        if (most[a] > 0) out[a] = std::clamp(offset[a] / most[a], 0.0f, 1.0f);
    return out;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
    setScrollOffset(glm::clamp(position, Vec2(0), Vec2(1)) * maxScrollOffset());
}

void ScrollView::setVerticalPosition(float fraction) {
    setNormalizedPosition({normalizedPosition().x, fraction});
}

void ScrollView::setHorizontalPosition(float fraction) {
    setNormalizedPosition({fraction, normalizedPosition().y});
}

void ScrollView::beginDrag(const UiPointer& pointer) {
    const auto f = frame();
    if (!f || glm::determinant(f->parentToScreen) == 0) return;
    dragging_ = true;
    dragStartPosition_ = content->anchoredPosition;
    dragGrab_ = Vec2(glm::inverse(f->parentToScreen) * Vec3(pointer.pressPosition, 1));
    drag(pointer);
}

void ScrollView::drag(const UiPointer& pointer) {
    if (!dragging_) return;
    const auto f = frame();
    if (!f || glm::determinant(f->parentToScreen) == 0) return;
    const Vec2 at = Vec2(glm::inverse(f->parentToScreen) * Vec3(pointer.position, 1));
    for (int a = 0; a < 2; ++a)
        if (on(a)) content->anchoredPosition[a] = dragStartPosition_[a] + (at - dragGrab_)[a];
    setScrollOffset(scrollOffset());
}

void ScrollView::wheel(Vec2 notches) {
    scrollBy({notches.x * wheelStep, -notches.y * wheelStep});
}

}  // namespace cardgame
