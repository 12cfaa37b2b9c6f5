#include "store/CheckMouseDown.h"

#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/scene/Screen.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(CheckMouseDown, ATapOnItsColliderNamesTheObjectInTheLog) {
    World world;
    world->service<Screen>().setSize(1280, 720);
    GameObject& eye = world.object("Main Camera");
    eye.setTag(Camera::kMainTag);
    eye.addComponent<Camera>();
    GameObject& sign = world.object("OpenSign");
    sign.transform().setPosition({0, 0, 4});
    sign.addComponent<BoxCollider>();
    sign.addComponent<CheckMouseDown>();
    world.frames(2);

    world->service<Input>().tap({100, 100});  // beside it: nothing
    world.frames(4);
    EXPECT_FALSE(world->log().contains("On click : "));
    world->service<Input>().tap({640, 360});
    world.frames(4);
    EXPECT_TRUE(world->log().contains("On click : OpenSign"));
}

}  // namespace
}  // namespace cardgame::testing
