#include "store/ResizeContent.h"

#include "platform/ui/RectTransform.h"

namespace cardgame {

void ResizeContent::describe(TypeBuilder<ResizeContent>& t) {
    t.name("ResizeContent");
    t.field("content", &ResizeContent::content);
    t.field("spacing", &ResizeContent::spacing);
    t.field("childs", &ResizeContent::childs);
    t.operation("Rezise", &ResizeContent::Rezise);
}

void ResizeContent::update() {
    if (content && childs != content->transform().childCount()) Rezise();
}

void ResizeContent::Rezise() {
    if (!content) return;
    const int n = content->transform().childCount();
    childs = n;
    const Ref<RectTransform> rect = content->getComponent<RectTransform>();
    if (!rect) return;
    const float h = spacing * static_cast<float>(n) + static_cast<float>(n) * kRowGap;
    rect->sizeDelta.y = h;
    rect->anchoredPosition.y = -h / 2;
}

}  // namespace cardgame
