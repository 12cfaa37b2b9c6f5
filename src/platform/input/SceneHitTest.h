#pragma once

#include "platform/input/PointerHitTest.h"

namespace cardgame {

class Runtime;

// The scene's answer to what lies under a screen point: the UI ray cast for widgets, and the
// physics ray cast along the main camera's ray for colliders (triggers included, as far as the
// camera's far plane).
class SceneHitTest : public PointerHitTest {
  public:
    explicit SceneHitTest(Runtime& runtime) : runtime_(runtime) {}

    bool widgetAt(Vec2 screenPoint) override;
    Ref<GameObject> objectAt(Vec2 screenPoint) override;

  private:
    Runtime& runtime_;
};

}  // namespace cardgame
