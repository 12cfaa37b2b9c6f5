#include "store/ShelfRack.h"

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(ShelfRack, AnEmptySpaceSwitchesItsColliderAndMeshOnAndAFullOneLeavesThem) {
    World world;
    GameObject& space = world.object("Rack");
    BoxCollider& collider = space.addComponent<BoxCollider>();
    MeshRenderer& mesh = space.addComponent<MeshRenderer>();
    ShelfRack& rack = space.addComponent<ShelfRack>();
    world.frames(1);
    collider.setEnabled(false);
    mesh.setEnabled(false);
    rack.isEmpy = false;
    rack.CheckSpace();
    EXPECT_FALSE(collider.enabled());
    rack.isEmpy = true;
    rack.CheckSpace();
    EXPECT_TRUE(collider.enabled());
    EXPECT_TRUE(mesh.enabled());
}

}  // namespace
}  // namespace cardgame::testing
