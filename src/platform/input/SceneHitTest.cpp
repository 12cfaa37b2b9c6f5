#include "platform/input/SceneHitTest.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

bool SceneHitTest::widgetAt(Vec2 /*screenPoint*/) {
    // The UI ray cast is not there yet.
    return false;
}

Ref<GameObject> SceneHitTest::objectAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main(runtime_);
    if (!camera) return {};
    [[maybe_unused]] const Ray ray = camera->screenPointToRay(screenPoint);
    // The physics ray cast is not there yet.
    return {};
}

}  // namespace cardgame
