#pragma once

#include "platform/input/PointerTargets.h"

namespace cardgame {

class Runtime;

// The scene's widgets, through the UI ray caster, and its colliders, through the physics ray cast
// along the main camera's ray (triggers included, as far as the camera's far plane).
class ScenePointerTargets : public PointerTargets {
  public:
    explicit ScenePointerTargets(Runtime& runtime) : runtime_(runtime) {}

    bool widgetAt(Vec2 screenPoint) override;
    Ref<GameObject> objectAt(Vec2 screenPoint) override;
    bool pressWidgets(Vec2 screenPoint) override;
    void moveWidgets(Vec2 screenPoint) override;
    void releaseWidgets(Vec2 screenPoint) override;
    void wheelWidgets(Vec2 screenPoint, Vec2 notches) override;
    void typeText(const std::string& text) override;
    void backspace() override;
    void submit() override;

  private:
    Runtime& runtime_;
};

}  // namespace cardgame
