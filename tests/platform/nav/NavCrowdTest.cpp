// Several walkers at once: arriving next to people who stand, standing while others pass, a
// checkout line whose guests all walk to one entrance point first, and two packed crowds crossing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/scene/Runtime.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

float across(const Vec3& a, const Vec3& b) {
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

// A bare 12 x 12 m floor (top at y = 0); walkers of the default size (radius 0.3, 3.5 m/s).
struct Floor {
    World world;

    Floor() {
        world->sceneList().add(0, "Floor", [](Runtime& rt) {
            rt.createObject("Floor").addComponent<NavSurface>(Vec3(12, 0.2f, 12), Vec3(0, -0.1f, 0));
        });
        world->loadSceneNow(0);
    }

    Ref<NavAgent> walker(const Vec3& at) {
        GameObject& o = world->createObject("Walker");
        o.transform().setPosition(at);
        return o.addComponent<NavAgent>();
    }

    // Sends `agent` to `goal` and runs frames until it reports 0 (true) or `seconds` pass.
    bool walk(Ref<NavAgent>& agent, const Vec3& goal, double seconds = 10) {
        agent->setDestination(goal);
        for (double t = 0; t < seconds; t += world->options().frameDelta) {
            world.frames(1);
            if (agent->remainingDistance() == 0) return true;
        }
        return false;
    }
};

TEST(NavCrowd, ArrivesExactlyNextToPeopleStandingAndLeavesThemWhereTheyStand) {
    struct Trip {
        Vec3 from, goal;
    };
    struct Case {
        const char* what;
        Vec3 standing;            // someone standing here, arrived
        std::vector<Trip> trips;  // walkers sent off together
    };
    const Case cases[] = {
        {"beside the goal, the next place of a line", {0.8f, 0, 0}, {{{-4, 0, -3}, {0, 0, 0}}}},
        {"a few metres beyond the goal", {0, 0, 3}, {{{0, 0, -4}, {0, 0, 0}}}},
        {"on the way, the goal just past them", {0, 0, 0}, {{{-4, 0, 0}, {0.7f, 0, 0}}}},
        {"closer to the goal than a body's width", {0.4f, 0, 0}, {{{-4, 0, 0}, {0, 0, 0}}}},
        {"on the way, straight in line", {0, 0, 0}, {{{-4, 0, 0}, {4, 0, 0}}}},
        {"four crossing over their place",
         {0, 0, 0},
         {{{-4, 0, -0.3f}, {4, 0, 0.3f}},
          {{-4, 0, 0.3f}, {4, 0, -0.3f}},
          {{4, 0, -0.3f}, {-4, 0, 0.3f}},
          {{4, 0, 0.3f}, {-4, 0, -0.3f}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Floor f;
        Ref<NavAgent> stander = f.walker(c.standing + Vec3(0, 0, -1));
        ASSERT_TRUE(f.walk(stander, c.standing));
        std::vector<Ref<NavAgent>> movers;
        for (const Trip& trip : c.trips) {
            movers.push_back(f.walker(trip.from));
            movers.back()->setDestination(trip.goal);
        }
        f.world.run(8);
        for (size_t i = 0; i < movers.size(); ++i) {
            const Vec3 at = movers[i]->transform().position();
            EXPECT_EQ(movers[i]->remainingDistance(), 0.0f)
                << "settled " << across(at, c.trips[i].goal) << " m short";
            EXPECT_EQ(at, c.trips[i].goal);
        }
        EXPECT_EQ(stander->remainingDistance(), 0.0f);
        EXPECT_EQ(stander->transform().position(), c.standing)
            << "pushed " << across(stander->transform().position(), c.standing) << " m";
    }
}

// Six places 0.8 m apart in a line along x, the front at x = 3; the entrance point 1 m behind the
// last place, in line with it, so a guest for a front place walks past the ones already standing.
struct Line {
    static constexpr int kPlaces = 6;
    static Vec3 place(int i) { return {3.0f - 0.8f * static_cast<float>(i), 0, 2}; }
    static Vec3 entrance() { return place(kPlaces - 1) - Vec3(1, 0, 0); }

    struct Guest {
        Ref<NavAgent> agent;
        int index = 0;
        double joinsAt = 0;
        enum { Waiting, ToEntrance, ToPlace, Arrived } stage = Waiting;
    };

    Floor floor;
    std::vector<Guest> guests;

    // Guests spread over the far side of the floor, joining `apart` seconds after one another.
    explicit Line(int count, double apart) {
        for (int i = 0; i < count; ++i) {
            const Vec3 from(-4.5f + 1.8f * static_cast<float>(i), 0, -4);
            guests.push_back({floor.walker(from), i, apart * i});
        }
    }

    // Runs the line for `seconds`: a guest heads for the entrance when it joins and, once its agent
    // reports exactly 0 there, for its place. True when every guest reported 0 at its place.
    bool run(double seconds) {
        const double dt = floor.world->options().frameDelta;
        for (double t = 0; t < seconds; t += dt) {
            floor.world.frames(1);
            bool all = true;
            for (Guest& g : guests) {
                step(g, t);
                all = all && g.stage == Guest::Arrived;
            }
            if (all) return true;
        }
        return false;
    }

    void step(Guest& g, double t) {
        switch (g.stage) {
            case Guest::Waiting:
                if (t < g.joinsAt) return;
                g.agent->setDestination(entrance());
                g.stage = Guest::ToEntrance;
                return;
            case Guest::ToEntrance:
                if (g.agent->remainingDistance() != 0) return;
                g.agent->setDestination(place(g.index));
                g.stage = Guest::ToPlace;
                return;
            case Guest::ToPlace:
                if (g.agent->remainingDistance() == 0) g.stage = Guest::Arrived;
                return;
            case Guest::Arrived:
                return;
        }
    }

    std::string report() const {
        std::string s;
        for (const Guest& g : guests)
            s += "\n  guest " + std::to_string(g.index) + ": stage " + std::to_string(g.stage) + ", " +
                 std::to_string(across(g.agent->transform().position(), place(g.index))) +
                 " m from its place";
        return s;
    }
};

TEST(NavCrowd, EveryGuestOfALineReachesItsPlaceThroughOneEntrancePoint) {
    struct Case {
        const char* what;
        int guests;
        double apart;
    };
    const Case cases[] = {
        {"four released together", 4, 0.0},
        {"six joining 0.3 s apart", 6, 0.3},
        {"six released together", 6, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line line(c.guests, c.apart);
        EXPECT_TRUE(line.run(30)) << line.report();
        line.floor.world.run(2);
        for (const Line::Guest& g : line.guests) {
            EXPECT_EQ(g.agent->remainingDistance(), 0.0f) << "guest " << g.index;
            EXPECT_EQ(g.agent->transform().position(), Line::place(g.index)) << "guest " << g.index;
        }
    }
}

TEST(NavCrowd, WhenTheFrontGuestLeavesEveryOtherMovesUpToTheNextPlace) {
    Line line(6, 0.3);
    ASSERT_TRUE(line.run(30)) << line.report();
    // The front one walks out past the counter; at the same moment everyone else is sent one place on.
    Ref<NavAgent> leaver = line.guests.front().agent;
    leaver->setDestination({5, 0, -3});
    for (size_t i = 1; i < line.guests.size(); ++i) {
        Line::Guest& g = line.guests[i];
        g.index -= 1;
        g.stage = Line::Guest::ToPlace;
        g.agent->setDestination(Line::place(g.index));
    }
    line.guests.erase(line.guests.begin());
    EXPECT_TRUE(line.run(10)) << line.report();
    for (const Line::Guest& g : line.guests)
        EXPECT_EQ(g.agent->transform().position(), Line::place(g.index)) << "guest " << g.index;
}

// Packed shoulder to shoulder, every walker has as many others about it as the crowd keeps apart
// from, close by: the steering of a crush. Both crowds still get through each other, everyone to its
// own place on the far side, and nobody walks through anybody on the way.
TEST(NavCrowd, TwoPackedCrowdsWalkThroughEachOtherToTheirPlaces) {
    Floor floor;
    struct Trip {
        Ref<NavAgent> agent;
        Vec3 goal;
    };
    std::vector<Trip> trips;
    for (int side : {-1, 1})
        for (int column = 0; column < 3; ++column)
            for (int row = 0; row < 6; ++row) {
                const Vec3 at(side * (3.6f + 0.7f * column), 0, -1.75f + 0.7f * row);
                // Places on the far side with room to walk between them, staggered so that none
                // stands on the straight way to another.
                trips.push_back({floor.walker(at), Vec3(-side * (2.0f + 1.5f * column), 0,
                                                        -4.8f + 0.6f * column + 1.8f * row)});
            }
    for (Trip& t : trips) t.agent->setDestination(t.goal);
    float closest = 1e9f;
    bool everyoneThere = false;
    for (double t = 0; t < 30 && !everyoneThere; t += floor.world->options().frameDelta) {
        floor.world.frames(1);
        everyoneThere = true;
        for (size_t i = 0; i < trips.size(); ++i) {
            everyoneThere = everyoneThere && trips[i].agent->remainingDistance() == 0;
            for (size_t j = i + 1; j < trips.size(); ++j)
                closest = std::min(closest, across(trips[i].agent->transform().position(),
                                                   trips[j].agent->transform().position()));
        }
    }
    EXPECT_TRUE(everyoneThere);
    for (const Trip& t : trips) EXPECT_EQ(t.agent->transform().position(), t.goal);
    // Two radii apart is touching; a hand's breadth inside that is a shove, not a walk through.
    EXPECT_GT(closest, 0.4f);
}

}  // namespace
}  // namespace cardgame::testing
