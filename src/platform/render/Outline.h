#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

// The outline highlight: while enabled, every drawn mesh of its object and the object's children gets
// a silhouette of `colour`, `width` pixels wide, around it. Switched with the component's enabled flag.
class Outline : public Component {
  public:
    Vec4 colour{1, 0.85f, 0.1f, 1};
    float width = 4;

    Outline() = default;
    explicit Outline(Vec4 colour, float width = 4) : colour(colour), width(width) {}

    static void describe(TypeBuilder<Outline>& t);

    void setColour(const Vec4& c) { colour = c; }
    void Enable() { setEnabled(true); }
    void Disable() { setEnabled(false); }
};

}  // namespace cardgame
