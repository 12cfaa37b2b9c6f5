#include <gtest/gtest.h>

#include <vector>

#include "platform/render/NearestLights.h"

namespace cardgame {
namespace {

// A row of lamps 3 m up and 2 m apart along X, each reaching 4 m.
std::vector<LampReach> row(int count) {
    std::vector<LampReach> lamps;
    for (int i = 0; i < count; ++i) lamps.push_back({{2.0f * static_cast<float>(i), 3, 0}, 4});
    return lamps;
}

struct PickCase {
    const char* what;
    Vec3 boxMin, boxMax, eye;
    int limit;
    std::vector<int> want;
};

TEST(NearestLights, PicksTheLampsThatReachTheBoxBrightestWhereThePlayerLooks) {
    const std::vector<LampReach> lamps = row(10);
    const PickCase cases[] = {
        // A carton on a shelf under lamp 3: its neighbours reach it too, the far ones do not.
        {"small box", {5.9f, 1, -0.1f}, {6.1f, 1.2f, 0.1f}, {6, 1.6f, -2}, 8, {3, 2, 4}},
        {"limit keeps the nearest", {5.9f, 1, -0.1f}, {6.1f, 1.2f, 0.1f}, {6, 1.6f, -2}, 2, {3, 2}},
        // A floor under all of them: those over where the player stands, nearest first.
        {"long floor", {-1, -0.1f, -5}, {19, 0, 5}, {14.2f, 1.6f, 0}, 3, {7, 8, 6}},
        // Exactly at a lamp's range its light has faded out.
        {"out of reach", {0, -2, -0.1f}, {0.1f, -1, 0.1f}, {0, 0, -3}, 8, {}},
        {"no limit", {5.9f, 1, -0.1f}, {6.1f, 1.2f, 0.1f}, {6, 1.6f, -2}, 0, {}},
    };
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> out{-7};  // what is there stays
        nearestLights(lamps, c.boxMin, c.boxMax, c.eye, c.limit, out);
        std::vector<int> want{-7};
        want.insert(want.end(), c.want.begin(), c.want.end());
        EXPECT_EQ(out, want);
    }
}

TEST(NearestLights, ALampInsideTheBoxAlwaysReachesIt) {
    const std::vector<LampReach> lamps{{{0, 1, 0}, 0.5f}, {{0, 1, 0}, 0}};
    std::vector<int> out;
    nearestLights(lamps, Vec3(-5), Vec3(5), {100, 0, 0}, 8, out);
    EXPECT_EQ(out, std::vector<int>{0}) << "a lamp of no range lights nothing";
}

}  // namespace
}  // namespace cardgame
