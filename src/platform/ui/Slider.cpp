#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/FieldValues.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/RectTransform.h"

namespace cardgame {

void Slider::describe(TypeBuilder<Slider>& t) {
    t.template base<Selectable>();
    t.name("Slider");
    t.field("value", &Slider::value_);
    t.field("minValue", &Slider::min_);
    t.field("maxValue", &Slider::max_);
    t.field("wholeNumbers", &Slider::wholeNumbers_);
    t.field("direction", &Slider::direction);
    t.field("fillRect", &Slider::fillRect);
    t.field("handleRect", &Slider::handleRect);
    t.field("onValueChanged", &Slider::onValueChanged);
    t.field("onPress", &Slider::onPress);
    t.field("onRelease", &Slider::onRelease);
    t.operation("SetValue", &Slider::setValue);
    t.operation("SetValueWithoutNotify", &Slider::setValueWithoutNotify);
    t.operation("DragTo", &Slider::dragTo);
}

void Slider::setMinValue(float min) {
    if (min == min_) return;
    min_ = min;
    set(value_, true);
    // Needed even when set finds the value unchanged, because its fraction moves: 5 in 0..10 is
    // 0.5, but with the minimum at -10 it is 0.75.
    updateVisuals();
}

void Slider::setMaxValue(float max) {
    if (max == max_) return;
    max_ = max;
    set(value_, true);
    updateVisuals();
}

void Slider::setWholeNumbers(bool whole) {
    if (whole == wholeNumbers_) return;
    wholeNumbers_ = whole;
    set(value_, true);
    updateVisuals();
}

float Slider::normalizedValue() const {
    return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::setNormalizedValue(float fraction) {
    setValue(min_ + (max_ - min_) * std::clamp(fraction, 0.0f, 1.0f));
}

bool Slider::dragTo(float value) {
    if (!canInteract()) return false;
    pressed_ = true;
    onPress.raise();
    setValue(value);
    // A handler run above may have ended the press, for example by disabling the slider; onRelease
    // is then not raised.
    if (pressed_) {
        pressed_ = false;
        onRelease.raise();
    }
    return true;
}

float Slider::clampValue(float v) const {
    // The lower bound wins when the bounds cross.
    if (v < min_)
        v = min_;
    else if (v > max_)
        v = max_;
    // Ties go to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    return wholeNumbers_ ? math::roundHalfEven(v) : v;
}

void Slider::set(float v, bool notify) {
    const float clamped = clampValue(v);
    if (clamped == value_) return;
    value_ = clamped;
    updateVisuals();
    if (notify) onValueChanged.raise(value_);
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

// Across the slider both parts span their parent fully; only the anchors along its axis follow the
// value. At n = 0.25 a LeftToRight fill covers 0..0.25 with the handle at 0.25, while RightToLeft
// gives 0.75..1 and 0.75.
void Slider::updateVisuals() {
    const float n = std::clamp(normalizedValue(), 0.0f, 1.0f);
    const int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        fill->anchorMin = Vec2(0);
        fill->anchorMax = Vec2(1);
        if (reversed())
            fill->anchorMin[a] = 1 - n;
        else
            fill->anchorMax[a] = n;
    }
    if (RectTransform* handle = handleRect.get()) {
        handle->anchorMin = Vec2(0);
        handle->anchorMax = Vec2(1);
        handle->anchorMin[a] = handle->anchorMax[a] = reversed() ? 1 - n : n;
    }
}

// Measures against a part's parent because the part itself moves with the value. A part whose
// parent has no RectTransform is passed over for the next one.
Ref<RectTransform> Slider::dragArea() const {
    for (const Ref<RectTransform>& part : {handleRect, fillRect}) {
        if (!part) continue;
        if (Ref<GameObject> parent = part->transform().parent())
            if (auto area = parent->getComponent<RectTransform>()) return area;
    }
    return getComponent<RectTransform>();
}

bool Slider::fractionAt(const Vec2& screenPoint, float& fraction) const {
    Ref<RectTransform> area = dragArea();
    if (!area) return false;
    auto layout = area->layout();
    if (!layout) return false;
    const int a = axis();
    const float length = layout->rect.size()[a];
    if (length == 0) return false;
    const float along = layout->screenToLocal(screenPoint)[a] + grabOffset_;
    // Local points are relative to the area's pivot, hence the subtraction of min: in an area from
    // -50 to 50, 25 gives 0.75, or 0.25 when reversed.
    fraction = std::clamp((along - layout->rect.min[a]) / length, 0.0f, 1.0f);
    if (reversed()) fraction = 1 - fraction;
    return true;
}

std::optional<Vec2> Slider::screenPointAt(float fraction) const {
    Ref<RectTransform> area = dragArea();
    if (!area) return std::nullopt;
    auto layout = area->layout();
    if (!layout) return std::nullopt;
    const int a = axis();
    const Vec2 size = layout->rect.size();
    if (size[a] == 0) return std::nullopt;
    Vec2 local = layout->rect.min + size * 0.5f;
    local[a] = layout->rect.min[a] + size[a] * (reversed() ? 1 - fraction : fraction);
    return layout->localToScreen(local);
}

void Slider::pointerPressed(const UiPointer& pointer) {
    Selectable::pointerPressed(pointer);
    // Stays 0 for a press outside the handle, which makes the value jump to the pointer.
    grabOffset_ = 0;
    if (handleRect && handleRect->containsScreenPoint(pointer.position)) {
        if (auto area = dragArea()) {
            if (auto layout = area->layout()) {
                const Vec2 centre = layout->screenToLocal(handleRect->screenQuad().at(Vec2(0.5f)));
                // With the handle's centre at 30 and the pointer at 34 this is -4, which
                // fractionAt adds back to get 30.
                grabOffset_ = centre[axis()] - layout->screenToLocal(pointer.position)[axis()];
            }
        }
    }
    onPress.raise();
    // If an onPress handler disabled the slider, pressed_ is already false and this leaves the
    // value alone.
    pointerDragged(pointer);
}

void Slider::pointerDragged(const UiPointer& pointer) {
    if (!pressed_) return;
    float fraction;
    if (fractionAt(pointer.position, fraction)) setNormalizedValue(fraction);
}

void Slider::pointerReleased(const UiPointer& pointer) {
    if (!pressed_) return;
    Selectable::pointerReleased(pointer);
    onRelease.raise();
}

}  // namespace cardgame
