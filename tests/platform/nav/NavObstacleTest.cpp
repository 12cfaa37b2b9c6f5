#include <gtest/gtest.h>

#include <functional>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A 10 x 10 m floor (top at y = 0) with a 2 x 2 x 0.6 m shelf standing at (-3, 0, 0), long side
// along x, and a walker at (0, 0, -4).
struct Fixture {
    World world;
    Ref<GameObject> shelf;
    Ref<NavAgent> walker;
    int updates = 0;  // times navigation said it had caught up

    Fixture() {
        world->sceneList().add(0, "Store", [this](Runtime& rt) {
            rt.createObject("Floor").addComponent<NavSurface>(Vec3(10, 0.2f, 10), Vec3(0, -0.1f, 0));
            GameObject& s = rt.createObject("Shelf");
            s.transform().setPosition({-3, 0, 0});
            s.addComponent<NavObstacle>(Vec3(2, 2, 0.6f), Vec3(0, 1, 0));
            shelf = s;
            GameObject& w = rt.createObject("Walker");
            w.transform().setPosition({0, 0, -4});
            walker = w.addComponent<NavAgent>();
        });
        world->loadSceneNow(0);
        nav().updatedSignal().add([this] { ++updates; });
    }

    Navigation& nav() { return world->service<Navigation>(); }
    bool walkable(const Vec3& p) {
        const auto q = nav().nearestPoint(p);
        return q && glm::length(Vec2(q->x - p.x, q->z - p.z)) < 0.05f;
    }
    float pathLength(const Vec3& from, const Vec3& to) {
        return NavMesh::pathLength(nav().mesh()->findPath(from, to));
    }
    // Frames until navigation has caught up; how many.
    int settle(int most = 60) {
        for (int frames = 1; frames <= most; ++frames) {
            world.frames(1);
            if (nav().upToDate()) return frames;
        }
        return -1;
    }
};

TEST(NavObstacle, AShelfPlacedLaterBlocksTheWayInAFewFramesAndTakingItAwayOpensItAgain) {
    Fixture f;
    EXPECT_TRUE(f.nav().upToDate()) << "the scene's own shelves are carved out as it loads";
    EXPECT_FALSE(f.walkable({-3, 0, 0}));
    const Vec3 a(2, 0, -3), b(2, 0, 3);
    ASSERT_NEAR(f.pathLength(a, b), 6, 0.05f);

    GameObject& wall = f.world->createObject("New shelf");
    wall.transform().setPosition({1, 0, 0});
    Ref<NavObstacle> o = wall.addComponent<NavObstacle>(Vec3(7, 2, 0.4f), Vec3(0, 1, 0));
    EXPECT_TRUE(o->carved());
    EXPECT_FALSE(f.nav().upToDate());
    const int frames = f.settle();
    EXPECT_GT(frames, 1) << "the work is spread over frames";
    EXPECT_LE(frames, 8);
    EXPECT_EQ(f.updates, 1);
    EXPECT_GT(f.pathLength(a, b), 8.0f);
    EXPECT_FALSE(f.walkable({2, 0, 0}));

    wall.setActive(false);
    EXPECT_FALSE(o->carved());
    EXPECT_GT(f.settle(), 0);
    EXPECT_EQ(f.updates, 2);
    EXPECT_NEAR(f.pathLength(a, b), 6, 0.05f);

    wall.setActive(true);
    f.world->destroy(wall);
    EXPECT_GT(f.settle(), 0);
    EXPECT_NEAR(f.pathLength(a, b), 6, 0.05f);
    EXPECT_FALSE(f.walkable({-3, 0, 0})) << "the other shelf stays carved";
}

TEST(NavObstacle, AShelfMovedTurnedOrResizedBlocksWhereItIsNowAndNotWhereItWas) {
    struct Case {
        const char* what;
        std::function<void(GameObject&, NavObstacle&)> change;
        std::vector<Vec3> blocked, open;
    };
    const Case cases[] = {
        {"moved",
         [](GameObject& s, NavObstacle&) {
             s.transform().setPosition({2, 0, 2});
         },
         {{2, 0, 2}, {2.8f, 0, 2}},
         {{-3, 0, 0}}},
        {"turned a quarter",
         [](GameObject& s, NavObstacle&) {
             s.transform().setEulerAngles({0, 90, 0});
         },
         {{-3, 0, 0.8f}, {-3, 0, -0.8f}},
         {{-3.8f, 0, 0}, {-2.2f, 0, 0}}},
        {"resized",
         [](GameObject&, NavObstacle& o) { o.size = Vec3(6, 2, 0.6f); },
         {{-0.5f, 0, 0}, {-4.5f, 0, 0}},
         {{1, 0, 0}}},
        {"carried by its parent",
         [](GameObject& s, NavObstacle&) {
             GameObject& cart = s.runtime().createObject("Cart");
             cart.transform().setPosition({0, 0, 3});
             s.transform().setParent(&cart, false);
         },
         {{-3, 0, 3}},
         {{-3, 0, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        c.change(*f.shelf, *f.shelf->getComponent<NavObstacle>());
        EXPECT_GT(f.settle(), 0);
        for (const Vec3& p : c.blocked) EXPECT_FALSE(f.walkable(p)) << p.x << " " << p.z;
        for (const Vec3& p : c.open) EXPECT_TRUE(f.walkable(p)) << p.x << " " << p.z;
        EXPECT_EQ(f.updates, 1);
        f.world.frames(30);
        EXPECT_EQ(f.updates, 1) << "nothing changed since";
    }
}

TEST(NavObstacle, OneThatDoesNotFollowItsTransformMovesWhenTold) {
    Fixture f;
    Ref<NavObstacle> o = f.shelf->getComponent<NavObstacle>();
    o->followTransform = false;
    f.shelf->transform().setPosition({2, 0, 2});
    f.world.frames(30);
    EXPECT_FALSE(f.walkable({-3, 0, 0}));
    EXPECT_TRUE(f.walkable({2, 0, 2}));
    EXPECT_EQ(f.updates, 0);

    o->markMoved();
    EXPECT_GT(f.settle(), 0);
    EXPECT_TRUE(f.walkable({-3, 0, 0}));
    EXPECT_FALSE(f.walkable({2, 0, 2}));
    EXPECT_EQ(o->carvedBox().center, Vec3(2, 1, 2));
}

TEST(NavObstacle, CopiesOfAShelfAreEachCarvedWhereTheyAreMadeAndTakenAwayAlone) {
    Fixture f;
    GameObject& original = f.world->createTemplate("Shelf");
    original.addComponent<NavObstacle>(Vec3(2, 2, 0.6f), Vec3(0, 1, 0));
    // Of a template, and of the shelf standing in the store.
    GameObject& left = f.world->instantiate(original, Vec3(-2, 0, 3), math::identity());
    GameObject& right = f.world->instantiate(*f.shelf, Vec3(2, 0, 3), math::identity());
    f.nav().completeUpdates();
    EXPECT_FALSE(f.walkable({-2, 0, 3}));
    EXPECT_FALSE(f.walkable({2, 0, 3}));

    f.world->destroy(left);
    f.world->destroy(right);
    f.world.frames(1);
    f.nav().completeUpdates();
    EXPECT_TRUE(f.walkable({-2, 0, 3}));
    EXPECT_TRUE(f.walkable({2, 0, 3}));
    EXPECT_FALSE(f.walkable({-3, 0, 0})) << "the shelf copied stays";
    EXPECT_TRUE(f.shelf->getComponent<NavObstacle>()->carved());
}

// The crowd by itself checks only the next few polygons of a path: a walker would go on toward a wall
// placed far ahead and turn only on reaching it.
TEST(NavObstacle, AWalkerFindsANewWayAtOnceWhenAShelfIsPlacedAcrossItsPathFarAhead) {
    Fixture f;
    f.world->sceneList().add(1, "Hall", [](Runtime& rt) {
        rt.createObject("Floor").addComponent<NavSurface>(Vec3(40, 0.2f, 10), Vec3(0, -0.1f, 0));
        rt.createObject("Walker").transform().setPosition({-18, 0, -3});
        rt.findByName("Walker")->addComponent<NavAgent>();
    });
    // Tiles of 1.6 m: the wall is some twenty polygons ahead.
    f.nav().setBuildSettings({.tileCells = 16});
    f.world->loadSceneNow(1);
    Ref<NavAgent> walker = f.world->findObjectOfType<NavAgent>();
    const Vec3 goal(18, 0, -3);
    walker->setDestination(goal);
    f.world.run(0.5);
    const float before = walker->remainingDistance();
    ASSERT_GT(before, 30);

    // A wall across x = 10 from z = -5 to 3: the way is round its end at z > 3.
    GameObject& wall = f.world->createObject("Wall");
    wall.transform().setPosition({10, 0, -1});
    wall.addComponent<NavObstacle>(Vec3(0.4f, 2, 8), Vec3(0, 1, 0));
    ASSERT_GT(f.settle(), 0);
    f.world.frames(2);
    EXPECT_GT(walker->remainingDistance(), before + 2) << "the new way is known at once";

    float farthestZ = -5;
    for (int i = 0; i < 60 * 20 && walker->remainingDistance() != 0; ++i) {
        f.world.frames(1);
        const Vec3 p = walker->transform().position();
        farthestZ = std::max(farthestZ, p.z);
        ASSERT_FALSE(p.z < 3 && std::abs(p.x - 10) < 0.2f + 0.25f) << "walked through the wall at " << p.z;
    }
    EXPECT_GT(farthestZ, 3);
    ASSERT_EQ(walker->remainingDistance(), 0.0f);
    EXPECT_EQ(walker->transform().position(), goal);
}

TEST(NavObstacle, AShelfPlacedOnAWalkersDestinationSendsItBesideTheShelfAndBackOnceItIsGone) {
    Fixture f;
    const Vec3 goal(0, 0, 3);
    f.walker->setDestination(goal);
    f.world.run(0.3);
    GameObject& box = f.world->createObject("Box");
    box.transform().setPosition(goal);
    box.addComponent<NavObstacle>(Vec3(1, 1, 1), Vec3(0, 0.5f, 0));
    ASSERT_GT(f.settle(), 0);
    f.world.frames(1);
    const Vec3 beside = f.walker->destination();
    EXPECT_GT(glm::distance(beside, goal), 0.7f);
    EXPECT_LT(glm::distance(beside, goal), 1.0f);

    for (int i = 0; i < 60 * 10 && f.walker->remainingDistance() != 0; ++i) f.world.frames(1);
    ASSERT_EQ(f.walker->remainingDistance(), 0.0f);
    EXPECT_EQ(f.walker->transform().position(), beside);

    // Gone again before the next walk: the asked-for point is reached.
    f.world->destroy(box);
    f.settle();
    f.walker->setDestination(goal);
    for (int i = 0; i < 60 * 10 && f.walker->remainingDistance() != 0; ++i) f.world.frames(1);
    EXPECT_EQ(f.walker->transform().position(), goal);
}

}  // namespace
}  // namespace cardgame::testing
