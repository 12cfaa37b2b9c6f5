#include <gtest/gtest.h>

#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

void expectNear(const Vec3& a, const Vec3& b, float tolerance, const char* what) {
    EXPECT_NEAR(a.x, b.x, tolerance) << what;
    EXPECT_NEAR(a.y, b.y, tolerance) << what;
    EXPECT_NEAR(a.z, b.z, tolerance) << what;
}

Camera& addCamera(World& world, const Vec3& position, const Vec3& euler,
                  const std::string& tag = Camera::kMainTag) {
    GameObject& o = world.object("Camera");
    o.setTag(tag);
    o.transform().setPosition(position);
    o.transform().setEulerAngles(euler);
    return o.addComponent<Camera>();
}

TEST(Camera, KnownPointsLandWhereTheAxesSay) {
    World world;
    world->service<Screen>().setSize(200, 100);
    Camera& cam = addCamera(world, {0, 0, 0}, {0, 0, 0});
    cam.fieldOfView = 90;  // at depth 1 the view reaches ±1 up and ±2 across
    expectNear(cam.worldToScreenPoint({0, 0, 5}), {100, 50, 5}, 1e-3f, "centre");
    expectNear(cam.worldToScreenPoint({2, 1, 1}), {200, 0, 1}, 1e-3f, "top right");
    expectNear(cam.worldToScreenPoint({-4, -2, 2}), {0, 100, 2}, 1e-3f, "bottom left");

    // Turned a quarter to the right, the camera looks along +X and its right is -Z.
    cam.transform().setEulerAngles({0, 90, 0});
    expectNear(cam.worldToScreenPoint({1, 0, -1}), {150, 50, 1}, 1e-3f, "turned");

    cam.orthographic = true;
    cam.orthographicSize = 2;  // four units high, eight across
    expectNear(cam.worldToScreenPoint({7, 1, -2}), {150, 25, 7}, 1e-3f, "orthographic");
}

TEST(Camera, ScreenAndWorldRoundTripAndAgreeWithTheMatrices) {
    World world;
    world->service<Screen>().setSize(1280, 720);
    Camera& cam = addCamera(world, {1, 1.7f, -3}, {20, 35, 5});
    const Vec3 points[] = {{640, 360, 2}, {0, 0, 0.5f}, {1280, 720, 30}, {100, 650, 7.25f}};
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        for (const Vec3& p : points) {
            const Vec3 world3 = cam.screenToWorldPoint(p);
            expectNear(cam.worldToScreenPoint(world3), p, 1e-2f, "round trip");

            // What the renderer draws with puts the point at the same pixel.
            const Vec4 clip = cam.projectionMatrix() * cam.viewMatrix() * Vec4(world3, 1);
            const Vec2 ndc = Vec2(clip) / clip.w;
            const Vec2 pixel = (Vec2(ndc.x, -ndc.y) + 1.0f) * 0.5f * Vec2(1280, 720);
            EXPECT_NEAR(pixel.x, p.x, 1e-2f);
            EXPECT_NEAR(pixel.y, p.y, 1e-2f);

            // The ray through the point starts on the near plane and passes through the point.
            const Ray ray = cam.screenPointToRay(Vec2(p));
            EXPECT_NEAR(cam.worldToScreenPoint(ray.origin).z, cam.nearClipPlane, 1e-4f);
            const float along = glm::dot(world3 - ray.origin, ray.direction);
            expectNear(ray.pointAt(along), world3, 1e-3f, "on the ray");
        }
    }
}

TEST(Camera, MainIsTheEnabledCameraOnTheActiveTaggedObject) {
    World world;
    EXPECT_EQ(Camera::main(world.runtime()), nullptr);

    Camera& store = addCamera(world, {}, {});
    Camera& battle = addCamera(world, {}, {}, "Untagged");
    EXPECT_EQ(Camera::main(world.runtime()).get(), &store);

    // Switching by retagging, as a scene does when it hands the view to another camera.
    store.gameObject().setTag("Untagged");
    battle.gameObject().setTag(Camera::kMainTag);
    EXPECT_EQ(Camera::main(world.runtime()).get(), &battle);

    store.gameObject().setTag(Camera::kMainTag);
    battle.setEnabled(false);
    EXPECT_EQ(Camera::main(world.runtime()).get(), &store);
    store.gameObject().setActive(false);
    EXPECT_EQ(Camera::main(world.runtime()), nullptr);
    battle.setEnabled(true);
    EXPECT_EQ(Camera::main(world.runtime()).get(), &battle);

    // Two tagged and enabled: the first in scene order, whichever was enabled last.
    store.gameObject().setActive(true);
    EXPECT_EQ(Camera::main(world.runtime()).get(), &store);
    world.runtime().destroyNow(Ref<GameObject>(store.gameObject()));
    EXPECT_EQ(Camera::main(world.runtime()).get(), &battle);
}

}  // namespace
}  // namespace cardgame::testing
