#include <gtest/gtest.h>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// A 10 x 10 m floor (top at y = 0) split by a wall from x = -5 to x = 3 along z = 0, so the way from
// one half to the other is through the gap at x > 3. One agent stands at (-3, 0, -3).
struct Fixture {
    World world;
    // Filled in by the scene builder below, so it is set only once loadSceneNow() has run. The
    // builder holds a pointer to this fixture, which therefore has to stay at one address while
    // the scene can be loaded.
    Ref<NavAgent> agent;

    Fixture() {
        world->sceneList().add(0, "Nav", [this](Runtime& rt) {
            GameObject& floor = rt.createObject("Floor");
            floor.transform().setPosition({0, -0.1f, 0});
            floor.transform().setLocalScale({10, 0.2f, 10});
            floor.addComponent<NavSurface>();
            rt.createObject("Wall").addComponent<NavObstacle>(Vec3(8, 2, 0.4f), Vec3(-1, 1, 0));
            GameObject& walker = rt.createObject("Walker");
            walker.transform().setPosition({-3, 0, -3});
            agent = walker.addComponent<NavAgent>();
        });
        world->loadSceneNow(0);
    }

    Vec3 position() { return agent->transform().position(); }

    // Runs frames until the agent reports 0 or `seconds` pass; the time taken, or -1.
    double walk(double seconds = 20) {
        // Time is counted before each frame, so a goal reached in the first one gives 0. Callers
        // therefore test for >= 0, and -1 means the agent did not arrive in time.
        for (double t = 0; t < seconds; t += world->options().frameDelta) {
            world.frames(1);
            if (agent->remainingDistance() == 0) return t;
        }
        return -1;
    }
};

TEST(NavAgent, WalksAroundAnObstacleTurningAsItGoesAndThenReportsExactlyZero) {
    Fixture f;
    const Vec3 goal(-3, 0, 3);
    f.agent->setDestination(goal);
    EXPECT_GT(f.agent->remainingDistance(), 0);

    float farthestX = -5, firstReport = -1;
    bool faced = false;
    for (int i = 0; i < 60 * 20 && f.agent->remainingDistance() != 0; ++i) {
        f.world.frames(1);
        if (firstReport < 0) firstReport = f.agent->remainingDistance();
        const Vec3 p = f.position();
        farthestX = std::max(farthestX, p.x);
        // The wall is 0.4 m thick, so its face lies 0.2 m from z = 0, and the agent's centre has
        // to keep another 0.25 m off it. Past x = 3 the wall has ended.
        EXPECT_FALSE(p.x < 3 && std::abs(p.z) < 0.2f + 0.25f) << "walked through the wall at " << p.x;
        const Vec3 v = f.agent->velocity();
        // A dot product above 0.95 means facing within about 18 degrees of the way it moves. Slow
        // frames are left out, as a near-zero velocity has no usable direction.
        if (glm::length(v) > 1 && glm::dot(f.agent->transform().forward(), glm::normalize(v)) > 0.95f)
            faced = true;
    }
    // Round the end of the wall: well over the 6 m straight line.
    EXPECT_GT(firstReport, 14.0f);
    EXPECT_GT(farthestX, 3);
    EXPECT_TRUE(faced);
    ASSERT_EQ(f.agent->remainingDistance(), 0.0f);
    EXPECT_EQ(f.position(), goal);
    EXPECT_EQ(f.agent->destination(), goal);

    f.world.frames(30);
    EXPECT_EQ(f.agent->remainingDistance(), 0.0f);
    EXPECT_EQ(f.position(), goal);
}

TEST(NavAgent, ADisabledAgentIgnoresDestinationsAndLeavesItsTransformAlone) {
    Fixture f;
    f.agent->setEnabled(false);
    f.agent->setDestination({-3, 0, -1});
    f.world.run(2);
    EXPECT_EQ(f.position(), Vec3(-3, 0, -3));
    EXPECT_EQ(f.agent->remainingDistance(), 0.0f);
    EXPECT_FALSE(f.agent->hasDestination());

    // Carried somewhere while disabled, it starts from there once enabled, still with no destination.
    f.agent->transform().setPosition({-2, 0, -4});
    f.agent->setEnabled(true);
    f.world.run(1);
    EXPECT_EQ(f.position(), Vec3(-2, 0, -4));
    EXPECT_EQ(f.agent->remainingDistance(), 0.0f);

    // Enabled again, it takes destinations; disabling on the way stops it where it is.
    f.agent->setDestination({-2, 0, -1});
    f.world.run(0.5);
    const Vec3 halfway = f.position();
    EXPECT_GT(halfway.z, -4);
    f.agent->setEnabled(false);
    f.world.run(1);
    EXPECT_EQ(f.position(), halfway);
}

TEST(NavAgent, ADestinationOffTheMeshIsTheNearestPointOnIt) {
    struct Case {
        const char* what;
        Vec3 asked;
        Vec3 expected;
        float tolerance;
    };
    // The mesh ends one agent radius in from the floor's edge and from the wall's faces, so the
    // expected points are z = -5 + r and z = -0.2 - r. The point inside the wall has z = -0.1,
    // nearer the negative face, so it comes out on that side.
    const float r = NavBuildSettings{}.agentRadius;
    const Case cases[] = {
        {"beyond the floor's edge", {-3, 0, -9}, {-3, 0, -5 + r}, 0.15f},
        {"inside the wall", {-2, 1, -0.1f}, {-2, 0, -0.2f - r}, 0.15f},
        {"in the air above the floor", {-1, 1.5f, -2}, {-1, 0, -2}, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f;
        f.agent->setDestination(c.asked);
        const Vec3 d = f.agent->destination();
        EXPECT_NEAR(d.x, c.expected.x, c.tolerance);
        EXPECT_NEAR(d.y, c.expected.y, c.tolerance);
        EXPECT_NEAR(d.z, c.expected.z, c.tolerance);
        EXPECT_GE(f.walk(), 0);
        EXPECT_EQ(f.position(), d);
    }
}

TEST(NavAgent, StopsAndResumesAtItsSpeedAndFollowsATransformMovedFromOutside) {
    Fixture f;
    f.agent->setSpeed(2);
    f.agent->setDestination({-3, 0, -1.0f});
    f.world.run(0.5);
    f.agent->Stop();
    const Vec3 stoppedAt = f.position();
    const float left = f.agent->remainingDistance();
    EXPECT_LE(glm::distance(stoppedAt, Vec3(-3, 0, -3)), 2 * 0.5f + 0.02f);
    f.world.run(1);
    EXPECT_EQ(f.position(), stoppedAt);
    EXPECT_EQ(f.agent->remainingDistance(), left);
    EXPECT_GT(left, 0);
    // A destination given while stopped waits for the resume.
    f.agent->setDestination({-3, 0, -1.0f});
    f.world.run(0.5);
    EXPECT_EQ(f.position(), stoppedAt);
    EXPECT_TRUE(f.agent->isStopped());

    f.agent->Resume();
    EXPECT_GE(f.walk(5), 0);
    EXPECT_EQ(f.position(), Vec3(-3, 0, -1));

    // Put on a seat by hand: the agent stays there rather than being pulled back.
    f.agent->transform().setPosition({4, 0, 2});
    f.world.frames(2);
    EXPECT_NEAR(glm::distance(f.position(), Vec3(4, 0, 2)), 0, 1e-4f);
    EXPECT_EQ(f.agent->remainingDistance(), 0.0f);
}

TEST(NavAgent, CopiesOfATemplateWalkFromWhereTheyAreMade) {
    Fixture f;
    GameObject& original = f.world->createTemplate("Customer");
    original.addComponent<NavAgent>(NavAgentDef{.motion = {.speed = 1.5f}});
    for (const Vec3 spawn : {Vec3(2, 0, -4), Vec3(-4, 0, 4)}) {
        GameObject& copy = f.world->instantiate(original, spawn, math::identity());
        Ref<NavAgent> agent = copy.getComponent<NavAgent>();
        ASSERT_TRUE(agent);
        EXPECT_EQ(agent->speed(), 1.5f);
        EXPECT_TRUE(agent->onMesh());
        EXPECT_EQ(copy.transform().position(), spawn);
        agent->setDestination(spawn + Vec3(0, 0, 0.5f * (spawn.z < 0 ? 1 : -1)));
    }
    // The fixture's agent and the two copies; the template carries a NavAgent too but is not
    // counted.
    EXPECT_EQ(f.world.runtime().service<Navigation>().agentCount(), 3);
    f.world.run(3);
    for (const Ref<NavAgent>& a : f.world->findObjectsOfType<NavAgent>()) {
        if (a == f.agent) continue;
        EXPECT_EQ(a->remainingDistance(), 0.0f);
        EXPECT_EQ(a->transform().position(), a->destination());
    }
}

TEST(NavAgent, EachLoadedSceneWalksOnItsOwnMesh) {
    Fixture f;
    f.world->sceneList().add(1, "Yard", [](Runtime& rt) {
        // The surface covers x from 17 to 23 and z from -3 to 3, clear of the first scene's floor,
        // which ends at x = 5.
        rt.createObject("Yard").addComponent<NavSurface>(Vec3(6, 0.2f, 6), Vec3(20, -0.1f, 0));
        rt.createObject("Walker").transform().setPosition({18, 0, -2});
        rt.findByName("Walker")->addComponent<NavAgent>();
    });
    f.agent->setDestination({-3, 0, 3});
    f.world.run(0.5);

    f.world->loadSceneNow(1);
    // Built as the load finished, before any frame: the new scene's agents stand on it at once.
    Ref<NavAgent> walker = f.world->findObjectOfType<NavAgent>();
    EXPECT_TRUE(walker->onMesh());
    Navigation& nav = f.world.runtime().service<Navigation>();
    EXPECT_EQ(nav.agentCount(), 1);
    EXPECT_GT(nav.nearestPoint({0, 0, 0}).value().x, 17);  // the first scene's floor is gone
    walker->setDestination({22, 0, 2});
    f.world.frames(1);
    // Nothing stands in the way, so the path is the straight line of about 5.66 m, less what one
    // frame has walked.
    EXPECT_NEAR(walker->remainingDistance(), glm::distance(Vec3(18, 0, -2), Vec3(22, 0, 2)), 0.2f);
    f.world.run(5);
    EXPECT_EQ(walker->remainingDistance(), 0.0f);
    EXPECT_EQ(walker->transform().position(), Vec3(22, 0, 2));
}

}  // namespace
}  // namespace cardgame::testing
