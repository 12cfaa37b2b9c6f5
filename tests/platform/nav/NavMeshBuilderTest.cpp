#include <gtest/gtest.h>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"

namespace cardgame {
namespace {

// A 10 x 10 m floor with its top at y = 0 and a 2 m tall shelf (4 x 1 m) in the middle.
NavMeshBuilder floorWithShelf() {
    NavMeshBuilder b;
    b.addWalkableBox({{0, -0.1f, 0}, {5, 0.1f, 5}});
    b.addObstacleBox({{0, 1, 0}, {2, 1, 0.5f}});
    return b;
}

bool insideShelfReach(const Vec3& p, float margin) {
    return std::abs(p.x) < 2 + margin && std::abs(p.z) < 0.5f + margin;
}

TEST(NavMeshBuilder, KeepsTheAgentRadiusOffObstaclesAndOffTheirTops) {
    auto mesh = floorWithShelf().build();
    ASSERT_TRUE(mesh);
    const float radius = mesh->settings().agentRadius;

    // Inside the shelf, and above it: both land on the floor beside it, at least a radius away.
    for (const Vec3 probe : {Vec3(0.5f, 1, 0.1f), Vec3(-1, 2.5f, -0.2f)}) {
        auto p = mesh->nearestPoint(probe);
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->y, 0, 0.1f);
        EXPECT_FALSE(insideShelfReach(*p, radius * 0.9f)) << p->x << " " << p->z;
    }

    // Straight across is blocked: the path bends round an end of the shelf.
    const std::vector<Vec3> path = mesh->findPath({0, 0, -3}, {0, 0, 3});
    ASSERT_GE(path.size(), 3u);
    EXPECT_NEAR(glm::distance(path.front(), Vec3(0, 0, -3)), 0, 0.1f);
    EXPECT_NEAR(glm::distance(path.back(), Vec3(0, 0, 3)), 0, 0.1f);
    EXPECT_GT(NavMesh::pathLength(path), 7.0f);
    for (size_t i = 1; i < path.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f)
            EXPECT_FALSE(insideShelfReach(glm::mix(path[i - 1], path[i], t), radius * 0.5f));
}

TEST(NavMeshBuilder, FloorsFromQuadsOrBoxesAndNothingWalkableGivesNoMesh) {
    NavMeshBuilder quad;
    quad.addWalkableQuad({-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    NavMeshBuilder reversed;
    reversed.addWalkableQuad({5, 0, -5}, {5, 0, 5}, {-5, 0, 5}, {-5, 0, -5});
    for (NavMeshBuilder* b : {&quad, &reversed}) {
        auto mesh = b->build();
        ASSERT_TRUE(mesh);
        // Far off the floor: the nearest point is on its edge, the radius in.
        auto p = mesh->nearestPoint({20, 3, 0});
        ASSERT_TRUE(p);
        EXPECT_NEAR(p->x, 5 - mesh->settings().agentRadius, 0.15f);
        EXPECT_NEAR(p->z, 0, 0.15f);
    }

    NavMeshBuilder none;
    EXPECT_EQ(none.build(), nullptr);
    NavMeshBuilder covered;  // the whole floor under a low roof
    covered.addWalkableBox({{0, -0.1f, 0}, {2, 0.1f, 2}});
    covered.addObstacleBox({{0, 1.0f, 0}, {3, 0.1f, 3}});
    EXPECT_EQ(covered.build(), nullptr);
}

}  // namespace
}  // namespace cardgame
