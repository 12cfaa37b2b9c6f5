#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "PhysicsTestScene.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/RaycastFilter.h"
#include "platform/physics/RaycastHit.h"
#include "platform/physics/RigidBody.h"
#include "platform/physics/SphereCollider.h"

namespace cardgame::testing {
namespace {

// Carries nothing; it exists to be looked up through a hit's collider.
class Marker : public Component {};

// Along +Z from the origin: a disabled box, a box on an inactive object, a trigger, the shelf and a
// far wall, with a box behind the origin.
struct RayScene : PhysicsScene {
    GameObject& rack = world.object("Rack");
    // Declared after rack because members are built in this order and the shelf takes rack as its
    // parent. The boxes are 1 m wide, so their near faces lie 0.5 in front of their centres: the
    // shelf is hit at 5.5 and the wall at 7.5.
    GameObject& shelf = box("Shelf", {0, 0, 6}, Vec3(1), &rack);
    GameObject& wall = box("Wall", {0, 0, 8});

    RayScene() {
        box("Disabled", {0, 0, 2}).getComponent<BoxCollider>()->setEnabled(false);
        box("Inactive", {0, 0, 3}).setActive(false);
        box("Zone", {0, 0, 4}).getComponent<BoxCollider>()->isTrigger = true;
        box("Behind", {0, 0, -3});
        shelf.setTag("Shelf");
        shelf.addComponent<Marker>();
        world.frames(1);
    }

    std::optional<RaycastHit> cast(float length, TriggerHits triggers) {
        return physics().raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, length, triggers);
    }
};

TEST(Raycast, HitsTheNearestEnabledActiveColliderAheadWithinTheLength) {
    struct Case {
        const char* what;
        std::function<void(RayScene&)> change;
        TriggerHits triggers;
        float length;
        const char* expected;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {"a trigger, when triggers count", {}, TriggerHits::Hit, 10, "Zone", 3.5f},
        {"past the trigger", {}, TriggerHits::Ignore, 10, "Shelf", 5.5f},
        {"the shelf just within the length", {}, TriggerHits::Ignore, 5.5f, "Shelf", 5.5f},
        {"the shelf beyond the length", {}, TriggerHits::Ignore, 5.4f, nullptr, 0},
        {"past a disabled shelf", [](RayScene& s) { s.shelf.getComponent<BoxCollider>()->setEnabled(false); },
         TriggerHits::Ignore, 10, "Wall", 7.5f},
        {"past an inactive rack", [](RayScene& s) { s.rack.setActive(false); }, TriggerHits::Ignore, 10,
         "Wall", 7.5f},
        {"a re-enabled shelf",
         [](RayScene& s) {
             s.shelf.getComponent<BoxCollider>()->setEnabled(false);
             // Both switches happen between two frames, so no step runs while the shelf is off.
             s.shelf.getComponent<BoxCollider>()->setEnabled(true);
         },
         TriggerHits::Ignore, 10, "Shelf", 5.5f},
        {"a shelf scaled up by its rack",
         [](RayScene& s) {
             s.rack.transform().setPosition({0, 0, -6});  // keeps the shelf at z = 6
             // The shelf's local z is 6 under a rack that began at 0, so it lands at -6 + 2 x 6 =
             // 6. Its half size doubles to 1, which brings the near face to 5.
             s.rack.transform().setLocalScale(Vec3(2));
         },
         TriggerHits::Ignore, 10, "Shelf", 5},
    };
    for (const Case& c : cases) {
        RayScene scene;
        // An empty change leaves the scene as built. Otherwise a frame has to follow, or the cast
        // would still see the old state.
        if (c.change) {
            c.change(scene);
            scene.world.frames(1);
        }
        const auto hit = scene.cast(c.length, c.triggers);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.what;
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject().name(), c.expected) << c.what;
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f) << c.what;
    }
}

TEST(Raycast, HitReachesTheColliderItsObjectTagParentAndComponents) {
    RayScene scene;
    const auto hit = scene.cast(10, TriggerHits::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), scene.shelf.getComponent<BoxCollider>().get());
    EXPECT_EQ(hit->gameObject().tag(), "Shelf");
    EXPECT_EQ(hit->transform().parent()->name(), "Rack");
    EXPECT_TRUE(hit->collider->getComponent<Marker>());
    EXPECT_FALSE(hit->rigidBody());
    EXPECT_NEAR(hit->point.z, 5.5f, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
}

TEST(Raycast, ShapesAreSizedByTheirFieldsAndScale) {
    PhysicsScene scene;
    GameObject& ball = scene.world.object("Ball");
    ball.transform().setPosition({-3, 0, 5});
    ball.transform().setLocalScale({1, 3, 1});  // the largest axis sizes a sphere
    // Scaled by 3 the radius becomes 1.5, so a ray from z = 0 meets the ball at 5 - 1.5 = 3.5.
    ball.addComponent<SphereCollider>().radius = 0.5f;
    GameObject& pill = scene.world.object("Pill");
    pill.transform().setPosition({3, 0, 5});
    auto& capsule = pill.addComponent<CapsuleCollider>();
    capsule.radius = 0.25f;
    capsule.height = 3;
    // The height includes the round caps, so the pill spans y from 0.5 - 1.5 = -1 to 0.5 + 1.5 =
    // 2. The last ray below passes at 2.2, just over it.
    capsule.center = {0, 0.5f, 0};
    scene.world.frames(1);

    struct Case {
        Vec3 origin;
        Vec3 direction;
        const char* expected;
        float distance;
    };
    const Case cases[] = {
        {{-3, 0, 0}, {0, 0, 1}, "Ball", 3.5f}, {{3, 0, 0}, {0, 0, 1}, "Pill", 4.75f},
        {{3, 5, 5}, {0, -1, 0}, "Pill", 3},  // top of the pill at 0.5 + 1.5
        {{3, -5, 5}, {0, 1, 0}, "Pill", 4},  // bottom at 0.5 - 1.5
        {{3, 2.2f, 0}, {0, 0, 1}, nullptr, 0},
    };
    for (const Case& c : cases) {
        const auto hit = scene.physics().raycast(Ray{c.origin, c.direction}, 100);
        ASSERT_EQ(hit.has_value(), c.expected != nullptr) << c.origin.y;
        if (!hit) continue;
        EXPECT_EQ(hit->gameObject().name(), c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    }
}

TEST(Raycast, MovedCollidersAreFoundWhereTheLastPhysicsStepPutThem) {
    RayScene scene;
    scene.shelf.transform().setPosition({5, 0, 6});
    // No step has run since the move, so the ray still meets the shelf at its old place.
    EXPECT_EQ(scene.cast(10, TriggerHits::Ignore)->gameObject().name(), "Shelf");
    scene.world.frames(1);
    EXPECT_EQ(scene.cast(10, TriggerHits::Ignore)->gameObject().name(), "Wall");
}

// The aim from a player carrying a box: the box (with a product inside) right ahead, a shopping
// point's trigger, then a shelf.
struct CarryScene : PhysicsScene {
    GameObject& player = world.object("Player");
    GameObject& carried = box("Carried", {0, 0, 1}, Vec3(0.6f), &player);
    GameObject& product = box("Product", {0, 0, 1.1f}, Vec3(0.2f), &carried);
    GameObject& point = box("ShoppingPoint", {0, 0, 3}, Vec3(1));
    GameObject& shelf = box("Shelf", {0, 0, 6});

    CarryScene() {
        point.getComponent<BoxCollider>()->isTrigger = true;
        point.getComponent<BoxCollider>()->layer = 2;
        world.frames(1);
    }

    const char* aim(const RaycastFilter& filter) {
        const auto hit = physics().raycast(Ray{Vec3(0), Vec3(0, 0, 1)}, 10, filter);
        return hit ? hit->gameObject().name().c_str() : "nothing";
    }
};

TEST(Raycast, AFilterLooksPastIgnoredObjectsTriggersAndMaskedLayers) {
    CarryScene scene;
    const Ref<GameObject> carried(&scene.carried);
    const Ref<GameObject> product(&scene.product);
    const Ref<GameObject> player(&scene.player);
    struct Case {
        const char* what;
        RaycastFilter filter;
        const char* expected;
    };
    const Case cases[] = {
        {"no filter", {}, "Carried"},
        {"past the product only", {kAllLayers, {product}, TriggerHits::Hit}, "Carried"},
        {"past the box and what it holds", {kAllLayers, {carried}, TriggerHits::Hit}, "ShoppingPoint"},
        {"past the player's subtree", {kAllLayers, {player}, TriggerHits::Hit}, "ShoppingPoint"},
        {"past the box and triggers", {kAllLayers, {carried}, TriggerHits::Ignore}, "Shelf"},
        {"past the box and the point's layer", {~layerBit(2), {carried}, TriggerHits::Hit}, "Shelf"},
        {"a mask of only the point's layer", {layerBit(2), {carried}, TriggerHits::Hit}, "ShoppingPoint"},
        {"a null in the list", {kAllLayers, {Ref<GameObject>(), carried}, TriggerHits::Ignore}, "Shelf"},
    };
    for (const Case& c : cases) EXPECT_STREQ(scene.aim(c.filter), c.expected) << c.what;

    // A collider moved to another layer is looked past from the next physics step.
    scene.shelf.getComponent<BoxCollider>()->layer = 5;
    scene.world.frames(1);
    EXPECT_STREQ(scene.aim({~layerBit(5), {carried}, TriggerHits::Ignore}), "nothing");
    EXPECT_STREQ(scene.aim({kAllLayers, {carried}, TriggerHits::Ignore}), "Shelf");
}

// Moves its object 0.1 along X before every physics step.
class Walker : public Component {
  public:
    void fixedUpdate() override { transform().translate({0.1f, 0, 0}, Space::World); }
};

// A trigger 2 wide about the origin, and a ball of radius 0.25 walking through it from x = -2.12.
struct Walk : PhysicsScene {
    GameObject& zone = box("Zone", Vec3(0), Vec3(2));
    GameObject& ball = world.object("Ball");

    explicit Walk(bool kinematic) {
        zone.getComponent<BoxCollider>()->isTrigger = true;
        zone.addComponent<ContactLog>(log);
        ball.transform().setPosition({-2.12f, 0, 0});
        ball.addComponent<SphereCollider>().radius = 0.25f;
        ball.addComponent<Walker>();
        ball.addComponent<ContactLog>(log);
        // Without a RigidBody the ball is a plain collider moved by its transform; both forms have
        // to give the same calls.
        if (kinematic) ball.addComponent<RigidBody>().isKinematic = true;
    }

    std::vector<std::string> linesOf(const std::string& object) const {
        std::vector<std::string> out;
        // Picks lines by the object that logged them, not by the one it met: the other name ends
        // the line, with no space after it.
        for (const auto& line : *log)
            if (line.find(" " + object + " ") != std::string::npos) out.push_back(line);
        return out;
    }
};

TEST(Trigger, BodyWalkingThroughAVolumeEntersStaysAndExitsInTheRightFrames) {
    for (bool kinematic : {false, true}) {
        Walk walk(kinematic);
        walk.world.frames(40);
        // The ball starts walking in its second frame, so in frame n it is at x = -2.12 + 0.1 (n - 1).
        // Its front passes the trigger's edge at -1 in frame 10 (x = -1.22); its back clears the far
        // edge at 1 in frame 35 (x = 1.28).
        std::vector<std::string> expected{"10 Ball enter Zone"};
        for (int frame = 11; frame <= 34; ++frame)
            expected.push_back(std::to_string(frame) + " Ball stay Zone");
        expected.push_back("35 Ball exit Zone");
        EXPECT_EQ(walk.linesOf("Ball"), expected) << (kinematic ? "kinematic body" : "moved collider");
        // The trigger's own object hears the same, about the ball.
        const auto zone = walk.linesOf("Zone");
        ASSERT_EQ(zone.size(), expected.size());
        EXPECT_EQ(zone.front(), "10 Zone enter Ball");
        EXPECT_EQ(zone.back(), "35 Zone exit Ball");
    }
}

TEST(Trigger, ColliderSwitchedOffInsideEndsWithoutExitAndEntersAgainWhenBack) {
    Walk walk(false);
    // The ball is now at x = -2.12 + 0.1 x 14 = -0.72, inside the zone. It keeps walking while its
    // collider is off and is at -0.42 in frame 18, still inside, so switching it back on gives a
    // fresh enter.
    walk.world.frames(15);
    walk.ball.getComponent<SphereCollider>()->setEnabled(false);
    walk.world.frames(2);
    walk.ball.getComponent<SphereCollider>()->setEnabled(true);
    walk.world.frames(1);
    const auto lines = walk.linesOf("Ball");
    ASSERT_GE(lines.size(), 2u);
    // Being second to last, it shows that frames 16 and 17 logged nothing for the ball, neither a
    // stay nor an exit.
    EXPECT_EQ(lines[lines.size() - 2], "15 Ball stay Zone");
    EXPECT_EQ(lines.back(), "18 Ball enter Zone");

    // Deactivating the whole object also ends the contact without an exit, so the enter stays the
    // last line.
    walk.ball.setActive(false);
    walk.world.frames(1);
    EXPECT_EQ(walk.linesOf("Ball").back(), "18 Ball enter Zone");
}

}  // namespace
}  // namespace cardgame::testing
