#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/UiRect.h"

namespace cardgame {

class GameObject;

// Clips the widgets of its object and everything below it to its rectangle: nothing of them outside
// it is drawn, and the pointer does not hit them there. A mask inside a mask clips to the part both
// cover. The clip is the rectangle's extent on the screen, so a turned mask clips to its bounds. A
// disabled mask clips nothing.
class RectMask : public Component {
  public:
    static void describe(TypeBuilder<RectMask>& t);
};

// The part of the screen where the object's widgets may show: what every enabled mask on it and
// above it covers, in pixels (top-left origin, y down). None when no mask clips it.
std::optional<UiRect> clipRectOf(const GameObject& object, const Vec2& screenSize);

// A mask's clip on the parent's: the part both cover.
inline UiRect combineClips(const std::optional<UiRect>& outer, const UiRect& inner) {
    return outer ? outer->intersect(inner) : inner;
}
// The clip leaves the point showing (no clip leaves everything).
inline bool clipShows(const std::optional<UiRect>& clip, const Vec2& screenPoint) {
    return !clip || (!clip->empty() && clip->contains(screenPoint));
}

}  // namespace cardgame
