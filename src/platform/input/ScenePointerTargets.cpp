#include "platform/input/ScenePointerTargets.h"

#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastHit.h"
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
void ScenePointerTargets::wheelWidgets(Vec2 p, Vec2 notches) {
    runtime_.service<UiRaycaster>().wheel(p, notches);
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
    // Colliders make the physics world when they enter it: without one there is nothing to hit.
    const PhysicsWorld* physics = runtime_.findService<PhysicsWorld>();
    if (!camera || !physics) return {};
    const Ray ray = camera->screenPointToRay(screenPoint);
    // The ray reaches as far as the depth between the clip planes: near 1 and far 100 give 99.
    // Triggers count as hits, so a trigger in front of a solid collider is the one found.
    const auto hit = physics->raycast(ray, camera->farClipPlane - camera->nearClipPlane, TriggerHits::Hit);
    if (!hit || !hit->collider) return {};
    return Ref<GameObject>(hit->collider->gameObject());
}

}  // namespace cardgame
