#include <gtest/gtest.h>

#include <algorithm>

#include "PhysicsTestScene.h"
#include "platform/physics/RigidBody.h"

namespace cardgame::testing {
namespace {

// A 2 kg crate held frozen without gravity above a floor, facing +X, as a carried box is.
struct Throw : PhysicsScene {
    GameObject& floor = box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& crate = box("Crate", {0, 1.5f, 0}, Vec3(0.5f));
    RigidBody& body = crate.addComponent<RigidBody>();

    Throw() {
        crate.transform().setEulerAngles({0, 90, 0});
        body.mass = 2;
        body.useGravity = false;
        body.constraints = MotionConstraints::FreezeAll;
        floor.addComponent<ContactLog>(log);
        crate.addComponent<ContactLog>(log);
    }

    long count(const std::string& line) const { return std::count(log->begin(), log->end(), line); }
};

TEST(RigidBody, PushedBoxLeavesAtForceTimesStepOverMassLandsAndSleeps) {
    Throw t;
    t.world.frames(5);
    EXPECT_EQ(t.crate.transform().position(), Vec3(0, 1.5f, 0));

    t.body.constraints = MotionConstraints::None;
    t.body.useGravity = true;
    t.body.addForce(t.crate.transform().forward() * 400.0f);
    t.world.frames(1);
    // 400 x 0.02 / 2 = 4 m/s forward, and one step of gravity.
    EXPECT_NEAR(t.body.velocity().x, 4, 1e-4f);
    EXPECT_NEAR(t.body.velocity().y, -9.81f * 0.02f, 1e-4f);
    EXPECT_NEAR(t.body.velocity().z, 0, 1e-4f);
    EXPECT_NEAR(t.crate.transform().position().x, 4 * 0.02f, 1e-4f);
    t.world.frames(1);
    EXPECT_NEAR(t.body.velocity().x, 4, 1e-4f);  // the push lasted one step

    int frames = 0;
    while (!t.body.isSleeping() && frames < 600) {
        t.world.frames(1);
        ++frames;
    }
    ASSERT_TRUE(t.body.isSleeping());
    const Vec3 rest = t.crate.transform().position();
    EXPECT_NEAR(rest.y, 0.25f, 0.01f);
    EXPECT_GT(rest.x, 1);
    t.world.frames(10);
    EXPECT_EQ(t.crate.transform().position(), rest);

    // The landing reached both objects, once, in the same frame.
    ASSERT_EQ(t.log->size(), 2u);
    const std::string frame = t.log->front().substr(0, t.log->front().find(' '));
    EXPECT_EQ(t.count(frame + " Crate hit Floor"), 1);
    EXPECT_EQ(t.count(frame + " Floor hit Crate"), 1);
}

TEST(RigidBody, MovingTheTransformOfARestingBodyWakesItThere) {
    Throw t;
    t.body.constraints = MotionConstraints::None;
    t.body.useGravity = true;
    t.world.run(4);
    ASSERT_TRUE(t.body.isSleeping());
    ASSERT_EQ(t.log->size(), 2u);

    t.crate.transform().setPosition({3, 2, 0});
    t.world.frames(1);
    EXPECT_FALSE(t.body.isSleeping());
    EXPECT_LT(t.crate.transform().position().y, 2);
    t.world.run(2);
    EXPECT_NEAR(t.crate.transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(t.crate.transform().position().y, 0.25f, 0.01f);
    EXPECT_EQ(t.log->size(), 4u);  // landed again
}

// Moves its object toward +X by 0.05 before every physics step, as navigation moves a character.
class Stroller : public Component {
  public:
    void fixedUpdate() override { transform().translate({0.05f, 0, 0}, Space::World); }
};

// A logged wall at x = 2 and a kinematic walker heading for it from x = 0.02.
void wallAndWalker(PhysicsScene& scene) {
    scene.box("LeftBoundry", {2, 1, 0}, {0.2f, 2, 4}).addComponent<ContactLog>(scene.log);
    GameObject& walker = scene.box("Walker", {0.02f, 1, 0}, Vec3(0.5f));
    walker.addComponent<RigidBody>().isKinematic = true;
    walker.addComponent<Stroller>();
    walker.addComponent<ContactLog>(scene.log);
}

TEST(RigidBody, KinematicBodyWalkingIntoAWallCollidesWithIt) {
    PhysicsScene scene;
    wallAndWalker(scene);
    scene.world.frames(60);
    // It walks from its second frame on, so in frame n it is at x = 0.02 + 0.05 (n - 1); its front
    // passes the wall's face at 1.9 in frame 34 (x = 1.67). Walking on through, it hits only once.
    EXPECT_EQ(*scene.log,
              (std::vector<std::string>{"34 LeftBoundry hit Walker", "34 Walker hit LeftBoundry"}));
}

TEST(RigidBody, KinematicBodiesPassThroughEachOtherUnseenAndStillHitTheWall) {
    PhysicsScene scene;
    wallAndWalker(scene);
    GameObject& standing = scene.box("Standing", {1, 1, 0}, Vec3(0.5f));
    standing.addComponent<RigidBody>().isKinematic = true;
    standing.addComponent<ContactLog>(scene.log);
    scene.world.frames(60);
    EXPECT_EQ(*scene.log,
              (std::vector<std::string>{"34 LeftBoundry hit Walker", "34 Walker hit LeftBoundry"}));
}

}  // namespace
}  // namespace cardgame::testing
