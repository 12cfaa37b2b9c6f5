/*
 * Turns a screen size into pixels per canvas unit, and finds whether a canvas starts its own layer
 * by searching from its parent upwards.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void Canvas::describe(TypeBuilder<Canvas>& t) {
    t.name("Canvas");
    t.field("referenceResolution", &Canvas::referenceResolution);
    t.field("scaleMode", &Canvas::scaleMode);
    t.field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    t.field("scaleFactor", &Canvas::scaleFactor);
    t.field("sortOrder", &Canvas::sortOrder);
}

float Canvas::scaleFor(const Vec2& screen) const {
    if (scaleMode == CanvasScaleMode::ConstantPixelSize || referenceResolution.x <= 0 ||
        referenceResolution.y <= 0)
        return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Blending logarithms blends the two ratios by multiplication: a width ratio of 2 and a height
    // ratio of 0.5 at match 0.5 give logs 1 and -1, so a scale of 1, where a plain average would
    // give 1.25.
    const float logWidth = std::log2(screen.x / referenceResolution.x);
    const float logHeight = std::log2(screen.y / referenceResolution.y);
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

bool Canvas::isRootCanvas() const {
    Ref<GameObject> parent = transform().parent();
    return !parent || !parent->getComponentInParent<Canvas>();
}

}  // namespace cardgame
