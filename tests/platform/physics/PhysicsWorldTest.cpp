#include <gtest/gtest.h>

#include "platform/physics/PhysicsWorld.h"

namespace cardgame {
namespace {

using Kind = ContactEvent::Kind;

BodyDesc dynamicBox(float mass, bool gravity = true) {
    BodyDesc d;
    // Half extents, so this is a cube 1 m wide.
    d.shape = PhysicsShape::box(Vec3(0.5f));
    d.type = BodyType::Dynamic;
    d.mass = mass;
    d.gravity = gravity;
    return d;
}

BodyDesc staticBox(const Vec3& half, bool trigger = false) {
    BodyDesc d;
    d.shape = PhysicsShape::box(half);
    d.trigger = trigger;
    return d;
}

TEST(PhysicsWorld, EachForceModeChangesVelocityForOneStepOnly) {
    struct Case {
        ForceMode mode;
        Vec3 push;
        Vec3 expected;  // on a 2 kg body
    };
    const Case cases[] = {
        {ForceMode::Force, {0, 0, 400}, {0, 0, 4}},  // 400 x 0.02 / 2
        {ForceMode::Acceleration, {10, 0, 0}, {0.2f, 0, 0}},
        {ForceMode::Impulse, {0, 8, 0}, {0, 4, 0}},
        {ForceMode::VelocityChange, {3, 0, 0}, {3, 0, 0}},
    };
    for (const Case& c : cases) {
        PhysicsWorld world;
        const BodyId body = world.addBody(dynamicBox(2, false), Vec3(0));
        world.addForce(body, c.push, c.mode);
        world.step();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(world.velocity(body)[i], c.expected[i], 1e-5f) << int(c.mode);
        // No force is added before this step, so an unchanged velocity shows that the first one
        // used the push up. Gravity is off so that it cannot blur the result.
        world.step();
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(world.velocity(body)[i], c.expected[i], 1e-5f) << int(c.mode);
    }
}

TEST(PhysicsWorld, OneStepIsExactlyTwoHundredthsOfASecondOfGravity) {
    PhysicsWorld world;
    const BodyId body = world.addBody(dynamicBox(1), Vec3(0, 10, 0));
    world.step();
    EXPECT_NEAR(world.velocity(body).y, -9.81f * 0.02f, 1e-6f);
    // The velocity is updated first and the new value moves the body: 9.81 x 0.02 = 0.1962 m/s,
    // times 0.02 is a drop of about 0.0039 m. Moving with the old velocity would leave it at 10.
    EXPECT_NEAR(world.position(body).y, 10 - 9.81f * 0.02f * 0.02f, 1e-5f);
}

TEST(PhysicsWorld, RestingBodySleepsAndWakesWhenItsSupportGoes) {
    PhysicsWorld world;
    const BodyId floor = world.addBody(staticBox(Vec3(5, 0.5f, 5)), Vec3(0, -0.5f, 0));
    const BodyId box = world.addBody(dynamicBox(1), Vec3(0, 1, 0));
    int steps = 0;
    // The cap of 500 steps, 10 s of simulated time, ends the loop if the box does not come to
    // rest.
    while (!world.isSleeping(box) && steps < 500) {
        world.step();
        ++steps;
    }
    ASSERT_TRUE(world.isSleeping(box));
    EXPECT_NEAR(world.position(box).y, 0.5f, 0.01f);

    world.removeBody(floor);
    // The removal itself wakes the box, before another step. Ten steps of free fall then drop it
    // by about 0.22 m, from 0.5 to roughly 0.28.
    EXPECT_FALSE(world.isSleeping(box));
    for (int i = 0; i < 10; ++i) world.step();
    EXPECT_LT(world.position(box).y, 0.4f);
}

TEST(PhysicsWorld, RayHitsTheNearestShapeAheadWithinItsLength) {
    PhysicsWorld world;
    const BodyId trigger = world.addBody(staticBox(Vec3(1), true), Vec3(0, 0, 3));
    const BodyId sphere = world.addBody({PhysicsShape::sphere(1)}, Vec3(0, 0, 6));
    world.addBody({PhysicsShape::capsule(0.5f, 1)}, Vec3(0, 0, 10));
    world.addBody(staticBox(Vec3(1)), Vec3(0, 0, -4));    // behind
    world.addBody(staticBox(Vec3(1)), Vec3(0, 0, 0.5f));  // the ray starts inside it

    struct Case {
        TriggerHits triggers;
        float length;
        BodyId expected;  // null: no hit
        float distance;
    };
    const Case cases[] = {
        {TriggerHits::Hit, 100, trigger, 2},
        {TriggerHits::Ignore, 100, sphere, 5},
        {TriggerHits::Ignore, 5, sphere, 5},
        {TriggerHits::Ignore, 4.9f, {}, 0},
    };
    for (const Case& c : cases) {
        // The direction is 2 long, yet length and distance stay in metres: the sphere's near side
        // at 6 - 1 = 5 is reported as 5, not 2.5. A length of exactly 5 still reaches it.
        const auto hit = world.castRay(Vec3(0), Vec3(0, 0, 2), c.length, c.triggers);
        ASSERT_EQ(hit.has_value(), !c.expected.isNull()) << c.length;
        if (!hit) continue;
        EXPECT_EQ(hit->body, c.expected);
        EXPECT_NEAR(hit->distance, c.distance, 1e-5f);
        EXPECT_NEAR(hit->normal.z, -1, 1e-5f);
        EXPECT_NEAR(hit->point.z, c.distance, 1e-5f);
    }

    // Removal counts at once, with no step in between: the ray now gets as far as the capsule, at
    // 10 - 0.5 = 9.5.
    world.removeBody(sphere);
    const auto capsule = world.castRay(Vec3(0), Vec3(0, 0, 1), 100, TriggerHits::Ignore);
    ASSERT_TRUE(capsule);
    EXPECT_NEAR(capsule->distance, 9.5f, 1e-5f);
    // Down onto the capsule's top cap: radius 0.5 above a half height of 1.
    const auto top = world.castRay(Vec3(0, 5, 10), Vec3(0, -1, 0));
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->distance, 3.5f, 1e-5f);
    EXPECT_NEAR(top->normal.y, 1, 1e-5f);
}

// Along +Z from the origin: a trigger, a small box on layer 3 and a wall.
struct CastWorld {
    PhysicsWorld world;
    BodyId zone = world.addBody(staticBox(Vec3(0.5f), true), Vec3(0, 0, 2));
    BodyId small = world.addBody(smallBoxOnLayer3(), Vec3(0, 0, 3));
    BodyId wall = world.addBody(staticBox(Vec3(2, 2, 0.5f)), Vec3(0, 0, 5));

    static BodyDesc smallBoxOnLayer3() {
        BodyDesc d = staticBox(Vec3(0.25f));
        d.layer = 3;
        return d;
    }
};

TEST(PhysicsWorld, QueriesLookOnlyAtWhatTheirFilterLetsThrough) {
    CastWorld w;
    const PhysicsShape pill = PhysicsShape::capsule(0.3f, 0.3f);
    struct Case {
        const char* what;
        BodyFilter filter;
        BodyId ray;  // what a ray meets, and where
        float rayDistance;
        BodyId shape;  // what the capsule meets on the same way, and where
        float shapeDistance;
    };
    const Case cases[] = {
        {"everything", {}, w.zone, 1.5f, w.zone, 1.2f},
        {"past triggers", {kAllLayers, TriggerHits::Ignore, {}}, w.small, 2.75f, w.small, 2.45f},
        {"past layer 3", {~layerBit(3), TriggerHits::Ignore, {}}, w.wall, 4.5f, w.wall, 4.2f},
        {"past ignored bodies",
         {kAllLayers, TriggerHits::Hit, {w.zone, w.small}},
         w.wall,
         4.5f,
         w.wall,
         4.2f},
        {"a trigger by its layer", {~layerBit(0), TriggerHits::Hit, {}}, w.small, 2.75f, w.small, 2.45f},
    };
    for (const Case& c : cases) {
        const auto ray = w.world.castRay(Vec3(0), Vec3(0, 0, 1), 100, c.filter);
        ASSERT_TRUE(ray) << c.what;
        EXPECT_EQ(ray->body, c.ray) << c.what;
        EXPECT_NEAR(ray->distance, c.rayDistance, 1e-5f) << c.what;
        const auto shape = w.world.castShape(pill, math::identity(), Vec3(0), Vec3(0, 0, 10), c.filter);
        ASSERT_TRUE(shape) << c.what;
        EXPECT_EQ(shape->body, c.shape) << c.what;
        // Bullet's sweep stops within a millimetre of the surface.
        EXPECT_NEAR(shape->distance, c.shapeDistance, 2e-3f) << c.what;
        EXPECT_NEAR(shape->normal.z, -1, 1e-3f) << c.what;
    }
    // A move that ends short of the wall meets nothing.
    const BodyFilter solids{~layerBit(3), TriggerHits::Ignore, {}};
    EXPECT_FALSE(w.world.castShape(pill, math::identity(), Vec3(0), Vec3(0, 0, 4.1f), solids));
}

TEST(PhysicsWorld, AShapeInsideABodyMayLeaveButNotGoDeeperAndIsToldTheWayOut) {
    CastWorld w;
    const PhysicsShape pill = PhysicsShape::capsule(0.3f, 0.3f);
    const BodyFilter solids{~layerBit(3), TriggerHits::Ignore, {}};
    const Vec3 inside(0, 0, 4.35f);  // 0.15 into the wall's face at z = 4.5
    const auto deeper = w.world.castShape(pill, math::identity(), inside, inside + Vec3(0, 0, 1), solids);
    ASSERT_TRUE(deeper);
    EXPECT_EQ(deeper->body, w.wall);
    EXPECT_NEAR(deeper->distance, 0, 1e-4f);
    EXPECT_FALSE(w.world.castShape(pill, math::identity(), inside, inside - Vec3(0, 0, 1), solids));

    const auto out = w.world.overlaps(pill, inside, math::identity(), solids);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].body, w.wall);
    EXPECT_NEAR(out[0].distance, 0.15f, 2e-3f);
    EXPECT_NEAR(out[0].normal.z, -1, 1e-3f);

    // Overlapping two bodies at once: the small box from its -Z side, the trigger only when it counts.
    const Vec3 between(0, 0, 2.6f);
    EXPECT_EQ(w.world.overlaps(pill, between, math::identity(), {}).size(), 2u);
    const auto solid =
        w.world.overlaps(pill, between, math::identity(), {kAllLayers, TriggerHits::Ignore, {}});
    ASSERT_EQ(solid.size(), 1u);
    EXPECT_EQ(solid[0].body, w.small);
    EXPECT_NEAR(solid[0].distance, 0.15f, 2e-3f);
    EXPECT_NEAR(solid[0].normal.z, -1, 1e-3f);
    EXPECT_TRUE(w.world.overlaps(pill, Vec3(0, 0, -3), math::identity(), {}).empty());
}

TEST(PhysicsWorld, ContactsAreComparedWithThePreviousStep) {
    PhysicsWorld world;
    BodyDesc zone = staticBox(Vec3(1, 0.5f, 1), true);
    zone.key = 100;
    world.addBody(zone, Vec3(0, 3, 0));
    BodyDesc floor = staticBox(Vec3(5, 0.5f, 5));
    floor.key = 200;
    world.addBody(floor, Vec3(0, -0.5f, 0));
    BodyDesc ball{PhysicsShape::sphere(0.25f), BodyType::Dynamic, 1};
    // Keys name the bodies in events; in the pairs counted below, the ball's 7 is a and the other
    // body's key is b.
    ball.key = 7;
    const BodyId id = world.addBody(ball, Vec3(0, 5, 0));

    std::vector<ContactEvent> all;
    for (int i = 0; i < 150; ++i) {
        world.step();
        for (const ContactEvent& e : world.takeEvents()) all.push_back(e);
    }
    auto count = [&](Kind kind, uint64_t other) {
        return std::count_if(all.begin(), all.end(), [&](const ContactEvent& e) {
            return e.kind == kind && e.a == 7 && e.b == other;
        });
    };
    EXPECT_EQ(count(Kind::TriggerEnter, 100), 1);
    EXPECT_EQ(count(Kind::TriggerExit, 100), 1);
    EXPECT_GT(count(Kind::TriggerStay, 100), 0);
    EXPECT_EQ(count(Kind::CollisionEnter, 200), 1);
    // The four counts add up to the whole list, so nothing else was reported, such as repeated
    // calls while the ball rests on the floor.
    EXPECT_EQ(all.size(), size_t(count(Kind::TriggerEnter, 100) + count(Kind::TriggerStay, 100) +
                                 count(Kind::TriggerExit, 100) + count(Kind::CollisionEnter, 200)));

    // Leaving the world ends a contact without an exit; coming back is a new contact.
    world.removeBody(id);
    world.step();
    EXPECT_TRUE(world.takeEvents().empty());
    // Put back with its lowest point exactly on the floor's top at y = 0, so the first step
    // already makes contact.
    world.addBody(ball, Vec3(0, 0.25f, 0));
    world.step();
    const auto again = world.takeEvents();
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].kind, Kind::CollisionEnter);
}

// A body that moves from one volume into another in one step ends the step inside the new one: the
// exit comes after the enter, whatever the order of the pairs.
TEST(PhysicsWorld, AStepsTriggerExitsComeAfterItsEnters) {
    PhysicsWorld world;
    BodyDesc first = staticBox(Vec3(1), true);
    first.key = 100;
    world.addBody(first, Vec3(0, 0, 0));
    BodyDesc second = staticBox(Vec3(1), true);
    second.key = 200;
    world.addBody(second, Vec3(5, 0, 0));
    BodyDesc ball{PhysicsShape::sphere(0.25f), BodyType::Dynamic, 1};
    ball.key = 7;
    ball.gravity = false;
    const BodyId id = world.addBody(ball, Vec3(0));
    world.step();
    ASSERT_EQ(world.takeEvents().size(), 1u);

    world.setPose(id, Vec3(5, 0, 0), math::identity());
    world.step();
    const auto events = world.takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::TriggerEnter);
    EXPECT_EQ(events[0].b, 200u);
    EXPECT_EQ(events[1].kind, Kind::TriggerExit);
    EXPECT_EQ(events[1].b, 100u);
}

}  // namespace
}  // namespace cardgame
