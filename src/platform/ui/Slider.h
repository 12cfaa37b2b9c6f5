#pragma once

#include <optional>

#include "platform/scene/Ref.h"
#include "platform/scene/SceneEvent.h"
#include "platform/ui/Selectable.h"

namespace cardgame {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

// A value between a minimum and a maximum, set by dragging along the slider or by code. The value is
// always kept within the bounds (and whole when wholeNumbers is set); changing the bounds pulls it
// back inside them. Every change of the value raises onValueChanged unless it was set without
// notifying; a pointer press raises onPress before the value jumps to the pointer, and its release
// raises onRelease.
class Slider : public Selectable {
  public:
    BasicEvent<float> onValueChanged;
    SceneEvent onPress;
    SceneEvent onRelease;
    SliderDirection direction = SliderDirection::LeftToRight;
    // Optional parts the slider keeps in step with its value by setting their anchors: the fill
    // stretches from the start to the value, the handle sits at the value. The drag area is the
    // handle's parent (else the fill's parent, else the slider itself).
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    static void describe(TypeBuilder<Slider>& t);

    float value() const { return value_; }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    void setValue(float value) { set(value, true); }
    void setValueWithoutNotify(float value) { set(value, false); }
    void setMinValue(float min);
    void setMaxValue(float max);
    void setWholeNumbers(bool whole);
    // The value as a fraction of the range: 0 at the minimum, 1 at the maximum (0 for an empty range).
    float normalizedValue() const;
    void setNormalizedValue(float fraction);
    // A player's drag to a value, for scripts: press, the value (notifying), release. False, and
    // nothing happens, when the slider cannot be used.
    bool dragTo(float value);
    // The screen point a fraction of the way along the middle of the drag area, from the minimum's
    // end (outside 0..1, beyond the ends): where a pointer puts the value. None when the area has no
    // place on a canvas or no length.
    std::optional<Vec2> screenPointAt(float fraction) const;

    void awake() override { updateVisuals(); }
    void onEnable() override { updateVisuals(); }

    void pointerPressed(const UiPointer& pointer) override;
    void pointerDragged(const UiPointer& pointer) override;
    void pointerReleased(const UiPointer& pointer) override;
    bool keepsDrags() const override { return true; }

  private:
    void set(float value, bool notify);
    float clampValue(float value) const;
    void updateVisuals();
    Ref<RectTransform> dragArea() const;
    // Where the pointer is along the drag area, as a fraction of it; none when the area has no size.
    bool fractionAt(const Vec2& screenPoint, float& fraction) const;
    int axis() const;
    bool reversed() const;

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    float grabOffset_ = 0;  // so grabbing the handle off-centre does not make it jump
};

}  // namespace cardgame
