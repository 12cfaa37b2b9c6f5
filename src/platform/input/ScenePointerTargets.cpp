#include "platform/input/ScenePointerTargets.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/UiRaycaster.h"
#include "platform/ui/Widget.h"  // UiRaycaster::isOverUi needs the complete type

namespace cardgame {

bool ScenePointerTargets::widgetAt(Vec2 p) {
    return runtime_.service<UiRaycaster>().isOverUi(p);
}
bool ScenePointerTargets::pressWidgets(Vec2 p) {
    return runtime_.service<UiRaycaster>().pointerDown(p);
}
void ScenePointerTargets::moveWidgets(Vec2 p) {
    runtime_.service<UiRaycaster>().pointerMove(p);
}
void ScenePointerTargets::releaseWidgets(Vec2 p) {
    runtime_.service<UiRaycaster>().pointerUp(p);
}
void ScenePointerTargets::typeText(const std::string& text) {
    runtime_.service<UiRaycaster>().typeText(text);
}
void ScenePointerTargets::backspace() {
    runtime_.service<UiRaycaster>().backspace();
}
void ScenePointerTargets::submit() {
    runtime_.service<UiRaycaster>().submit();
}

Ref<GameObject> ScenePointerTargets::objectAt(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main(runtime_);
    if (!camera) return {};
    [[maybe_unused]] const Ray ray = camera->screenPointToRay(screenPoint);
    // The physics ray cast is not there yet.
    return {};
}

}  // namespace cardgame
