#include "platform/input/ScenePointerTargets.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

bool ScenePointerTargets::widgetAt(Vec2) {
    // The UI ray cast is not there yet.
    return false;
}

Ref<GameObject> ScenePointerTargets::objectAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main(runtime_);
    if (!camera) return {};
    [[maybe_unused]] const Ray ray = camera->screenPointToRay(screenPoint);
    // The physics ray cast is not there yet.
    return {};
}

}  // namespace cardgame
