/*
 * Computes widget rectangles and their maps to screen pixels. A layout starts at a canvas with
 * ofCanvas and is carried down one object at a time by child, which multiplies each object's
 * placement onto its parent's map. The of method does that whole walk for a single object.
 */
#include "platform/ui/WidgetLayout.h"

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cardgame {

// Corners run around the rectangle: lower left, upper left, upper right, lower right in local y-up
// terms.
ScreenQuad WidgetLayout::quad() const {
    return {{localToScreen(rect.min), localToScreen({rect.min.x, rect.max.y}), localToScreen(rect.max),
             localToScreen({rect.max.x, rect.min.y})}};
}

Vec2 WidgetLayout::screenToLocal(const Vec2& screenPoint) const {
    const float det = glm::determinant(toScreen);
    // A zero scale flattens the map and leaves it without an inverse; the local origin is returned
    // instead.
    if (det == 0) return Vec2(0);
    return Vec2(glm::inverse(toScreen) * Vec3(screenPoint, 1));
}

WidgetLayout WidgetLayout::ofCanvas(const Canvas& canvas, const Vec2& screen) {
    const float s = canvas.scaleFor(screen);
    WidgetLayout l;
    // Flips y and moves the origin to the bottom edge. At scale 2 on a 1920x1080 screen the
    // rectangle is 960x540: local (0, 0) maps to pixel (0, 1080) and (960, 540) to (1920, 0).
    l.toScreen = glm::mat3(Vec3(s, 0, 0), Vec3(0, -s, 0), Vec3(0, screen.y, 1));
    l.rect = {Vec2(0), screen / s};
    l.canvas = Ref<Canvas>(const_cast<Canvas*>(&canvas));
    return l;
}

WidgetLayout WidgetLayout::placeIn(const RectTransform& r, const UiRect& parentRect,
                                   const glm::mat3& parentToScreen) {
    const Vec2 parentSize = parentRect.size();
    // Anchors are fractions of the parent and sizeDelta is added on top: anchors 0 to 1 in a
    // parent 800 wide with sizeDelta -20 give 780, and a centred pivot makes the local range -390
    // to 390.
    const Vec2 size = (r.anchorMax - r.anchorMin) * parentSize + r.sizeDelta;
    const Vec2 anchorPoint = parentRect.min + glm::mix(r.anchorMin, r.anchorMax, r.pivot) * parentSize;
    const Vec2 pivotPlace = anchorPoint + r.anchoredPosition;

    // The object's rotation and scale act about the pivot, in the canvas plane.
    const Transform& t = r.transform();
    const Vec3 scale = t.localScale();
    const Quat q = t.localRotation();
    const Vec2 xAxis = Vec2(q * Vec3(scale.x, 0, 0));
    const Vec2 yAxis = Vec2(q * Vec3(0, scale.y, 0));
    const glm::mat3 toParent(Vec3(xAxis, 0), Vec3(yAxis, 0), Vec3(pivotPlace, 1));

    WidgetLayout l;
    l.toScreen = parentToScreen * toParent;
    l.rect = {-r.pivot * size, (Vec2(1) - r.pivot) * size};
    return l;
}

WidgetLayout WidgetLayout::child(const GameObject& object) const {
    auto rect = object.getComponent<RectTransform>();
    // An object without a RectTransform passes its parent's layout through, so its children are
    // placed in that same rectangle.
    if (!rect) return *this;
    WidgetLayout l = placeIn(*rect, this->rect, toScreen);
    l.canvas = canvas;
    return l;
}

std::optional<WidgetLayout> WidgetLayout::of(const GameObject& object, const Vec2& screen) {
    // The chain from the object up to the highest canvas above it.
    std::vector<const GameObject*> chain;
    size_t rootIndex = 0;
    const Canvas* root = nullptr;
    for (const GameObject* o = &object; o; o = o->transform().parent().get()) {
        chain.push_back(o);
        if (auto c = o->getComponent<Canvas>()) {
            root = c.get();
            rootIndex = chain.size() - 1;
        }
    }
    if (!root) return std::nullopt;
    WidgetLayout l = ofCanvas(*root, screen);
    // Runs from the canvas's direct child down to the object at index 0; for the root canvas
    // itself it does not run.
    for (size_t i = rootIndex; i-- > 0;) l = l.child(*chain[i]);
    return l;
}

}  // namespace cardgame
