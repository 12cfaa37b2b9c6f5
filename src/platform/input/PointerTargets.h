#pragma once

#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;

// What the pointer can land on, as the tap router sees it: widgets first, then the scene along the
// main camera's ray. The router's own is ScenePointerTargets; tests put in a stand-in that overrides
// widgetAt and objectAt.
class PointerTargets {
  public:
    virtual ~PointerTargets() = default;

    // An active widget that stops the pointer lies at the point.
    virtual bool widgetAt(Vec2 screenPoint) = 0;
    // The object owning the first collider along the main camera's ray through the point, or null.
    virtual Ref<GameObject> objectAt(Vec2 screenPoint) = 0;

    // The widgets' share of a press: true when it went down on a widget, which makes it the UI's
    // and not the scene's.
    virtual bool pressWidgets(Vec2 screenPoint) { return widgetAt(screenPoint); }
    virtual void moveWidgets(Vec2 /*screenPoint*/) {}
    virtual void releaseWidgets(Vec2 /*screenPoint*/) {}
    virtual void wheelWidgets(Vec2 /*screenPoint*/, Vec2 /*notches*/) {}
    // Typing, for the input field being edited.
    virtual void typeText(const std::string& /*text*/) {}
    virtual void backspace() {}
    virtual void submit() {}
};

}  // namespace cardgame
