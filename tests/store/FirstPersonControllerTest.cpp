/*
 * Moves a body with a separate head by held keys and Look calls, and reads the outcome from their
 * transforms.
 */
#include "store/FirstPersonController.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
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

}  // namespace
}  // namespace cardgame::testing
