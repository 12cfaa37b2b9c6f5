#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

class Runtime;

// A half line in world space; `direction` has unit length.
struct Ray {
    Vec3 origin{0};
    Vec3 direction{0, 0, 1};
    Vec3 pointAt(float distance) const { return origin + direction * distance; }
};

// A view of the scene from its object's position, looking along its forward direction (+Z), with
// its up as the screen's up. Scale is ignored. The view's aspect is the screen's (see Screen).
//
// Screen points are pixels from the top-left corner, y down, as the widgets use them; a screen
// point's z is its depth: the distance in front of the camera, along its forward direction, in world
// units.
class Camera : public Component {
  public:
    static constexpr const char* kMainTag = "MainCamera";

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view's height in world units

    static void describe(TypeBuilder<Camera>& t);

    // The enabled camera on the first active object tagged "MainCamera", in scene order; null when
    // there is none. It is looked up on every call, so retagging objects switches it at once.
    static Ref<Camera> main(Runtime& runtime);

    void onEnable() override;
    void onDisable() override;

    float aspect() const;
    Vec2 screenSize() const;

    // World space to camera space: x right, y up, z forward (so z is the depth).
    Mat4 viewMatrix() const;
    // Camera space to clip space, with OpenGL's depth range (-1 to 1 between the clip planes).
    Mat4 projectionMatrix() const;

    // The ray from the near plane through a screen point.
    Ray screenPointToRay(Vec2 screenPoint) const;
    // A world point's screen position in x and y and its depth in z.
    Vec3 worldToScreenPoint(const Vec3& world) const;
    // The world point under screen point (x, y) at depth z.
    Vec3 screenToWorldPoint(const Vec3& screenPoint) const;

  private:
    Mat4 cameraToWorld() const;
    // Camera-space x and y at depth one (perspective) or at any depth (orthographic) for a screen
    // point's position in [-1, 1] across the view.
    Vec2 viewExtent() const;
    Vec2 normalized(Vec2 screenPoint) const;
};

}  // namespace cardgame
