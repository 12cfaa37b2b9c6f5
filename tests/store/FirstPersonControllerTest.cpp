#include "store/FirstPersonController.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/RigidBody.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

struct Walker {
    World world;
    FirstPersonController* controller = nullptr;
    Walker() {
        GameObject& body = world.object("Player");
        GameObject& head = world.object("Head", &body);
        controller = &body.addComponent<FirstPersonController>();
        controller->head = head;
        controller->roomMin = {-5, -5};
        controller->roomMax = {5, 5};
        world.frames(1);
    }
    Vec3 position() { return controller->transform().position(); }
};

TEST(FirstPersonController, KeysWalkAtTheSetSpeedAlongTheView) {
    Walker w;
    w.world->service<Input>().holdKey("W", 1);
    w.world.run(1);
    EXPECT_NEAR(w.position().z, 3, 0.1);
    EXPECT_NEAR(w.position().x, 0, 1e-4);

    w.controller->Look(90, 0);  // now facing +X
    w.world->service<Input>().holdKey("W", 0.5);
    // The key is down for 0.5 s of the 0.6 s, so the walk is 3 * 0.5 = 1.5 units.
    w.world.run(0.6);
    EXPECT_NEAR(w.position().x, 1.5, 0.1);
}

TEST(FirstPersonController, TheRoomHoldsTheBodyAndPitchIsLimited) {
    Walker w;
    // At 3 units a second, five seconds would reach z = -15; roomMin stops the body at -5.
    w.world->service<Input>().holdKey("S", 5);
    w.world.run(5);
    EXPECT_NEAR(w.position().z, -5, 1e-4);
    // Pitch is read from the head; of the 500 degrees asked for, 80 remain.
    w.controller->Look(0, 500);
    EXPECT_NEAR(w.controller->head->transform().localEulerAngles().x, 80, 0.01);
}

// A walker on a floor in a large room, with whatever stands in its way.
struct Course : Walker {
    Course() {
        controller->roomMin = {-50, -50};
        controller->roomMax = {50, 50};
        block("Floor", {0, -0.05f, 0}, {100, 0.1f, 100});
    }

    GameObject& block(const std::string& name, const Vec3& centre, const Vec3& size) {
        GameObject& o = world.object(name);
        o.transform().setPosition(centre);
        o.addComponent<BoxCollider>().size = size;
        return o;
    }

    // Holds a key for a number of frames, checking the body after each.
    void walk(const char* key, int frames, const std::function<void(const Vec3&)>& check = {}) {
        Input& input = world->service<Input>();
        input.pressKey(key);
        for (int i = 0; i < frames; ++i) {
            world.frames(1);
            if (check) check(position());
        }
        input.releaseKey(key);
        world.frames(1);
    }
};

constexpr float kRadius = 0.3f;
constexpr int kSecond = 60;

TEST(FirstPersonController, TheBodySlidesAlongWallsAndStopsInCorners) {
    struct Case {
        const char* what;
        float yaw;
        Vec3 expected;  // where two seconds at 3 m/s end
    };
    // A wall whose face is at z = 1.9 and one whose face is at x = 3.9.
    const Case cases[] = {
        {"into the wall at 30 degrees, sliding at half speed", 30, {3.0f, 0, 1.9f - kRadius}},
        {"into the corner", 45, {3.9f - kRadius, 0, 1.9f - kRadius}},
        {"along the wall, untouched", -90, {-6, 0, 0}},
    };
    for (const Case& c : cases) {
        Course w;
        w.block("BackWall", {0, 1, 2}, {30, 2, 0.2f});
        w.block("SideWall", {4, 1, -5}, {0.2f, 2, 14});
        w.controller->Look(c.yaw, 0);
        w.walk("W", 2 * kSecond, [&](const Vec3& p) {
            ASSERT_LE(p.z, 1.9f - kRadius + 1e-4f) << c.what;
            ASSERT_LE(p.x, 3.9f - kRadius + 1e-4f) << c.what;
            ASSERT_EQ(p.y, 0) << c.what;
        });
        EXPECT_NEAR(w.position().x, c.expected.x, 0.05f) << c.what;
        EXPECT_NEAR(w.position().z, c.expected.z, 0.05f) << c.what;
    }
}

TEST(FirstPersonController, BoxesOnTheFloorBlockTheBodyWithoutBeingPushed) {
    Course w;
    GameObject& box = w.block("Box", {0, 0.25f, 2}, Vec3(0.5f));
    box.addComponent<RigidBody>();
    w.world.run(1);  // settles on the floor
    const Vec3 resting = box.transform().position();

    w.walk("W", 2 * kSecond, [](const Vec3& p) { ASSERT_LE(p.z, 1.75f - kRadius + 1e-4f); });
    EXPECT_NEAR(w.position().z, 1.75f - kRadius, 0.05f);
    EXPECT_LT(glm::length(box.transform().position() - resting), 0.01f);
}

TEST(FirstPersonController, TriggersAndWhatTheBodyCarriesNeverStopIt) {
    Course w;
    w.block("ShoppingPoint", {0, 1, 1.5f}, {4, 2, 1}).getComponent<BoxCollider>()->isTrigger = true;
    // A carried box, frozen in front of the head as the hands hold it.
    GameObject& carried = w.world.object("Carried", w.controller->head.get());
    carried.transform().setLocalPosition({0, 1.2f, 0.8f});
    carried.addComponent<BoxCollider>().size = Vec3(0.5f);
    RigidBody& held = carried.addComponent<RigidBody>();
    held.useGravity = false;
    held.constraints = MotionConstraints::FreezeAll;
    w.world.frames(1);

    w.walk("W", kSecond);
    EXPECT_NEAR(w.position().z, 3, 0.1f);
}

TEST(FirstPersonController, ANoMatterHowLongStepNeverPassesAThinWall) {
    Course w;
    w.block("Wall", {0, 1, 3}, {10, 2, 0.1f});
    w.controller->moveSpeed = 600;  // 10 m in one frame
    w.walk("W", 1);
    EXPECT_NEAR(w.position().z, 2.95f - kRadius, 0.05f);
    EXPECT_LE(w.position().z, 2.95f - kRadius);
    w.walk("W", 3);
    EXPECT_LE(w.position().z, 2.95f - kRadius);
}

TEST(FirstPersonController, ASolidPutOntoTheBodyIsSteppedOutOfOnTheNextMove) {
    Course w;
    w.block("Shelf", {0.5f, 1, 0}, {0.6f, 2, 0.6f});  // 0.1 into the body's right side
    w.walk("W", kSecond / 2);
    EXPECT_NEAR(w.position().x, 0.2f - kRadius, 0.03f);
    EXPECT_NEAR(w.position().z, 1.5f, 0.05f);
}

TEST(FirstPersonController, InANarrowingCornerTheBodyComesToRest) {
    Course w;
    w.block("Left", {-1, 1, 3}, {4, 2, 0.2f}).transform().setEulerAngles({0, 30, 0});
    w.block("Right", {1, 1, 3}, {4, 2, 0.2f}).transform().setEulerAngles({0, -30, 0});
    w.world.frames(1);
    w.walk("W", 2 * kSecond);
    const Vec3 rest = w.position();
    w.walk("W", kSecond / 2, [&](const Vec3& p) { ASSERT_LT(glm::length(p - rest), 1e-4f); });
}

TEST(FirstPersonController, KeysAndDragsActOnlyWhileTheMovementControlsShow) {
    Walker w;
    GameObject& controls = w.world.object("TouchControlls");
    TouchLookArea& look = w.world.object("LookArea", &controls).addComponent<TouchLookArea>();
    w.controller->controls = controls;
    w.controller->lookArea = look;
    Input& input = w.world->service<Input>();
    auto heading = [&] { return w.controller->transform().eulerAngles().y; };

    // A drag under way when a panel hides the controls.
    look.pointerPressed({0, {100, 100}, {100, 100}});
    look.pointerDragged({0, {200, 100}, {100, 100}});
    controls.setActive(false);
    for (const char* key : {"W", "Up", "D", "Q", "E"}) input.holdKey(key, 0.5);
    w.world.run(0.6);
    EXPECT_EQ(w.position(), Vec3(0));
    EXPECT_NEAR(heading(), 0, 1e-4f);

    // Back in play the old drag is gone, and keys and new drags act again.
    controls.setActive(true);
    w.world.frames(1);
    EXPECT_NEAR(heading(), 0, 1e-4f);
    input.holdKey("W", 0.5);
    w.world.run(0.6);
    EXPECT_NEAR(w.position().z, 1.5f, 0.1f);
    look.pointerDragged({0, {300, 100}, {100, 100}});
    w.world.frames(1);
    EXPECT_NEAR(heading(), 100 * w.controller->lookDegreesPerPixel, 0.01f);
}

}  // namespace
}  // namespace cardgame::testing
