#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;

// What lies under a screen point, as the tap router asks it: widgets first, then the scene along the
// main camera's ray. The router's own is SceneHitTest; tests put in a stand-in.
class PointerHitTest {
  public:
    virtual ~PointerHitTest() = default;
    // An active widget that takes the pointer lies at the point.
    virtual bool widgetAt(Vec2 screenPoint) = 0;
    // The object owning the first collider along the main camera's ray through the point, or null.
    virtual Ref<GameObject> objectAt(Vec2 screenPoint) = 0;
};

}  // namespace cardgame
