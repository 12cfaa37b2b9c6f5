#include "platform/scene/Camera.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"

namespace cardgame {

void Camera::describe(TypeBuilder<Camera>& t) {
    t.name("Camera");
    t.field("fieldOfView", &Camera::fieldOfView);
    t.field("nearClipPlane", &Camera::nearClipPlane);
    t.field("farClipPlane", &Camera::farClipPlane);
    t.field("orthographic", &Camera::orthographic);
    t.field("orthographicSize", &Camera::orthographicSize);
}

namespace {

// The run's enabled cameras, so that finding the main one (many times a frame: the aim, the desk,
// taps) looks at a handful of cameras rather than walking a scene of thousands of objects.
struct EnabledCameras {
    explicit EnabledCameras(Runtime&) {}
    std::vector<Ref<Camera>> cameras;
};

// The enabled camera on the first active tagged object, by a walk of the scene.
Ref<Camera> firstInSceneOrder(Runtime& runtime) {
    for (const auto& object : runtime.findAllWithTag(Camera::kMainTag))
        for (const auto& camera : object->getComponents<Camera>())
            if (camera->isActiveAndEnabled()) return camera;
    return {};
}

}  // namespace

// One candidate among the enabled cameras is the answer. With none or several, or while components
// are being made that have not been told they are enabled (a scene being built), the walk decides.
Ref<Camera> Camera::main(Runtime& runtime) {
    EnabledCameras* enabled = runtime.findService<EnabledCameras>();
    if (!enabled || runtime.creationPending()) return firstInSceneOrder(runtime);
    Ref<Camera> found;
    for (const Ref<Camera>& camera : enabled->cameras) {
        if (!camera || !camera->isActiveAndEnabled() || camera->gameObject().tag() != kMainTag) continue;
        if (found) return firstInSceneOrder(runtime);
        found = camera;
    }
    return found ? found : firstInSceneOrder(runtime);
}

void Camera::onEnable() {
    std::vector<Ref<Camera>>& cameras = runtime().service<EnabledCameras>().cameras;
    std::erase_if(cameras, [](const Ref<Camera>& c) { return !c; });
    cameras.emplace_back(this);
}

void Camera::onDisable() {
    if (EnabledCameras* enabled = runtime().findService<EnabledCameras>())
        std::erase_if(enabled->cameras, [this](const Ref<Camera>& c) { return !c || c.get() == this; });
}

float Camera::aspect() const {
    return runtime().service<Screen>().aspect();
}
Vec2 Camera::screenSize() const {
    return runtime().service<Screen>().size();
}

Mat4 Camera::cameraToWorld() const {
    const Transform& t = transform();
    return glm::translate(Mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
}

Mat4 Camera::viewMatrix() const {
    return glm::inverse(cameraToWorld());
}

Mat4 Camera::projectionMatrix() const {
    if (orthographic) {
        // The extents are half sizes: with orthographicSize 5 and aspect 2 the view spans -10..10
        // by -5..5.
        const Vec2 e = viewExtent();
        return glm::orthoLH_NO(-e.x, e.x, -e.y, e.y, nearClipPlane, farClipPlane);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vec2 Camera::viewExtent() const {
    const float halfHeight = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) * 0.5f);
    return Vec2(halfHeight * aspect(), halfHeight);
}

Vec2 Camera::normalized(Vec2 screenPoint) const {
    // Screen y runs down, camera y up.
    const Vec2 n = screenPoint / screenSize() * 2.0f - 1.0f;
    return Vec2(n.x, -n.y);
}

Vec3 Camera::screenToWorldPoint(const Vec3& screenPoint) const {
    // A perspective view widens with depth: at 60 degrees the half height is 0.577 at depth 1 and
    // 5.77 at depth 10. An orthographic one keeps its size.
    const Vec2 xy = normalized(Vec2(screenPoint)) * viewExtent() * (orthographic ? 1.0f : screenPoint.z);
    return Vec3(cameraToWorld() * Vec4(xy, screenPoint.z, 1.0f));
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const {
    const Vec3 c = Vec3(viewMatrix() * Vec4(world, 1.0f));
    Vec2 n = Vec2(c) / viewExtent();
    // Behind a perspective camera the negative depth mirrors x and y, so check the returned z
    // before using them.
    if (!orthographic) n /= c.z;
    return Vec3((Vec2(n.x, -n.y) + 1.0f) * 0.5f * screenSize(), c.z);
}

Ray Camera::screenPointToRay(Vec2 screenPoint) const {
    const Vec3 origin = screenToWorldPoint(Vec3(screenPoint, nearClipPlane));
    if (orthographic) return {origin, transform().forward()};
    // Needs a near plane above 0; at 0 the origin equals the camera's position and there is no
    // direction to normalize.
    return {origin, glm::normalize(origin - transform().position())};
}

}  // namespace cardgame
