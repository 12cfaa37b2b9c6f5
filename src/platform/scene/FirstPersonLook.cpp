#include "platform/scene/FirstPersonLook.h"

#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace cardgame {

void lookAsPlayer(Transform& eye, const Vec3& point) {
    const Vec3 to = point - eye.position();
    if (const Ref<GameObject> parent = eye.parent()) {
        Transform& body = parent->transform();
        Vec3 facing = body.forward();
        facing.y = 0;
        const Vec3 wanted(to.x, 0, to.z);
        if (glm::length(facing) > 1e-5f && glm::length(wanted) > 1e-5f) {
            const float turn = std::atan2(wanted.x, wanted.z) - std::atan2(facing.x, facing.z);
            body.setRotation(glm::angleAxis(turn, math::kUp) * body.rotation());
        }
    }
    eye.lookAt(point);
}

}  // namespace cardgame
