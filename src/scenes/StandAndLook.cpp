#include "scenes/StandAndLook.h"

#include "platform/scene/Camera.h"
#include "platform/scene/FirstPersonLook.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

void standAndLook(Runtime& runtime, const Vec3& feet, const Vec3& target) {
    const Ref<Camera> camera = Camera::main(runtime);
    if (!camera) return;
    Transform& eye = camera->transform();
    const Ref<GameObject> body = eye.parent();
    if (!body) return;
    body->transform().setPosition(feet);
    lookAsPlayer(eye, target);
}

}  // namespace cardgame
