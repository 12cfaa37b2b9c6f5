#include "platform/client/CameraView.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace cardgame::client {

CameraView CameraView::of(Runtime& runtime) {
    CameraView v;
    const float aspect = runtime.service<Screen>().aspect();
    if (const Ref<Camera> camera = Camera::main(runtime)) {
        v.view = camera->viewMatrix();
        v.projection = camera->projectionMatrix();
        v.rotation = camera->transform().rotation();
        const float half = std::tan(glm::radians(camera->fieldOfView) * 0.5f);
        // At 60 degrees and 16:9, half is about 0.577 and the half width about 1.026.
        v.extent = Vec2(half * aspect, half);
        return v;
    }
    // No camera yet: look at the origin from behind and above it.
    const Vec3 position(0, 2, -6);
    v.rotation = math::fromEuler({15, 0, 0});
    v.view = glm::inverse(glm::translate(Mat4(1), position) * glm::mat4_cast(v.rotation));
    v.projection = glm::perspectiveLH_NO(glm::radians(60.0f), aspect, 0.1f, 500.0f);
    // Half of the 60 degrees in the projection above; the two must change together.
    const float half = std::tan(glm::radians(30.0f));
    v.extent = Vec2(half * aspect, half);
    return v;
}

}  // namespace cardgame::client
