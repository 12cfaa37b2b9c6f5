#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavTileCache.h"

namespace cardgame {
namespace {

// A 20 x 10 m floor with its top at y = 0, from x = -10 to 10 and z = -5 to 5, in tiles of 4.8 m
// (5 x 3 of them) unless told otherwise.
std::unique_ptr<NavMesh> floorMesh(int tileCells = 48) {
    NavMeshBuilder b({.tileCells = tileCells});
    b.addWalkableBox({{0, -0.1f, 0}, {10, 0.1f, 5}});
    auto mesh = b.build();
    if (!mesh) throw std::runtime_error("no floor");
    return mesh;
}

// Standing there is possible: the mesh's nearest point is the point itself, across the floor.
bool walkable(const NavMesh& mesh, const Vec3& p) {
    const auto q = mesh.nearestPoint(p);
    return q && glm::length(Vec2(q->x - p.x, q->z - p.z)) < 0.05f;
}

float pathLength(const NavMesh& mesh, const Vec3& from, const Vec3& to) {
    return NavMesh::pathLength(mesh.findPath(from, to));
}

NavBox shelf(const Vec3& at, const Vec3& half, float yawDegrees = 0) {
    return {at, half, glm::angleAxis(glm::radians(yawDegrees), Vec3(0, 1, 0))};
}

TEST(NavTileCache, AnObstacleAddedLaterBlocksThePathThroughItAndOpensItAgainWhenRemoved) {
    auto mesh = floorMesh();
    NavTileCache& cache = mesh->obstacles();
    const Vec3 a(0, 0, 0), b(0, 0, 4);
    ASSERT_NEAR(pathLength(*mesh, a, b), 4, 0.05f);

    // A 12 m wall across the way, x from -6 to 6 along z = 2: four tiles of one row.
    const NavTileCache::ObstacleId wall = cache.add(shelf({0, 1, 2}, {6, 1, 0.2f}));
    EXPECT_FALSE(cache.upToDate());
    EXPECT_NEAR(pathLength(*mesh, a, b), 4, 0.05f)
        << "queries see the mesh as it stands until its tiles are rebuilt";
    int frames = 0;
    while (!cache.upToDate()) {
        ASSERT_EQ(cache.update(1), 1) << "one tile per call";
        ASSERT_LT(++frames, 20);
    }
    EXPECT_EQ(frames, 4);
    const std::vector<Vec3> around = mesh->findPath(a, b);
    EXPECT_GT(NavMesh::pathLength(around), 14.0f);
    for (size_t i = 1; i < around.size(); ++i)
        for (float t = 0; t <= 1; t += 0.05f) {
            const Vec3 p = glm::mix(around[i - 1], around[i], t);
            EXPECT_FALSE(std::abs(p.x) < 6.2f && std::abs(p.z - 2) < 0.4f) << p.x << " " << p.z;
        }
    EXPECT_EQ(cache.update(1), 0) << "nothing left to do";

    cache.remove(wall);
    EXPECT_EQ(cache.obstacleCount(), 0);
    EXPECT_EQ(cache.complete(), 4);
    EXPECT_NEAR(pathLength(*mesh, a, b), 4, 0.05f);
}

TEST(NavTileCache, OnlyTheTilesAnObstacleTouchesAreRebuilt) {
    auto mesh = floorMesh();
    NavTileCache& cache = mesh->obstacles();
    ASSERT_GE(mesh->tileCount(), 10);
    // Well inside one tile (x from -0.4 to 4.4, z from -0.2 to 4.6), and then inside its neighbour.
    const auto id = cache.add(shelf({2, 1, 2.2f}, {0.5f, 1, 0.5f}));
    EXPECT_EQ(cache.complete(), 1);
    cache.move(id, shelf({7, 1, 2.2f}, {0.5f, 1, 0.5f}));
    EXPECT_EQ(cache.complete(), 2) << "the old place's tile and the new one's";
}

TEST(NavTileCache, AMovedObstacleBlocksAtItsNewPlaceAndNotTheOld) {
    auto mesh = floorMesh();
    NavTileCache& cache = mesh->obstacles();
    const Vec3 first(-5, 0, 0), second(3, 0, 1), third(6, 0, -2);
    const auto id = cache.add(shelf(first + Vec3(0, 1, 0), {1, 1, 0.3f}));
    cache.complete();
    EXPECT_FALSE(walkable(*mesh, first));
    EXPECT_TRUE(walkable(*mesh, second));

    cache.move(id, shelf(second + Vec3(0, 1, 0), {1, 1, 0.3f}));
    cache.complete();
    EXPECT_TRUE(walkable(*mesh, first));
    EXPECT_FALSE(walkable(*mesh, second));

    // Moved on before navigation got to it: the place in between is never built in (its four tiles
    // are not touched), only the old place's tile and the last one's.
    cache.move(id, shelf(first + Vec3(0, 1, 0), {1, 1, 0.3f}));
    cache.move(id, shelf(third + Vec3(0, 1, 0), {1, 1, 0.3f}));
    EXPECT_EQ(cache.complete(), 2);
    EXPECT_TRUE(walkable(*mesh, first));
    EXPECT_TRUE(walkable(*mesh, second));
    EXPECT_FALSE(walkable(*mesh, third));

    // Moved again while its tiles are being rebuilt: it ends where it was put last.
    cache.move(id, shelf(first + Vec3(0, 1, 0), {1, 1, 0.3f}));
    cache.update(1);
    cache.move(id, shelf(second + Vec3(0, 1, 0), {1, 1, 0.3f}));
    cache.complete();
    EXPECT_TRUE(walkable(*mesh, first));
    EXPECT_FALSE(walkable(*mesh, second));
    EXPECT_TRUE(walkable(*mesh, third));
    EXPECT_EQ(cache.obstacleCount(), 1);
}

TEST(NavTileCache, ATurnedObstacleBlocksItsOwnFootprintAndNoMore) {
    // A 4 x 0.4 m shelf at (0, 0, 0) turned about the vertical; the agent keeps 0.3 m off it.
    struct Case {
        float yaw;
        std::vector<Vec3> blocked, open;
    };
    const float d = 1.4f / std::numbers::sqrt2_v<float>;  // 1.4 m along a diagonal
    const Case cases[] = {
        {0, {{1.8f, 0, 0}, {-1.8f, 0, 0.4f}}, {{0, 0, 0.8f}, {0, 0, -0.8f}}},
        {90, {{0, 0, 1.8f}, {0.4f, 0, -1.8f}}, {{1.8f, 0, 0}, {-0.8f, 0, 0}}},
        // Turned by 45 degrees (counterclockwise seen from above, its +x end toward -z): its ends lie
        // on one diagonal; the corners of the square it fits in stay open.
        {45, {{d, 0, -d}, {-d, 0, d}}, {{d, 0, d}, {-d, 0, -d}, {1.8f, 0, 0}}},
        {-30, {{1.5f * 0.866f, 0, 1.5f * 0.5f}}, {{1.5f * 0.866f, 0, -1.5f * 0.5f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yaw);
        auto mesh = floorMesh();
        mesh->obstacles().add(shelf({0, 1, 0}, {2, 1, 0.2f}, c.yaw));
        mesh->obstacles().complete();
        for (const Vec3& p : c.blocked) EXPECT_FALSE(walkable(*mesh, p)) << p.x << " " << p.z;
        for (const Vec3& p : c.open) EXPECT_TRUE(walkable(*mesh, p)) << p.x << " " << p.z;
    }
}

TEST(NavTileCache, ObstaclesAboveAHeadLeaveTheFloorOpenAndLowerOnesBlockIt) {
    auto mesh = floorMesh();
    NavTileCache& cache = mesh->obstacles();
    cache.add(shelf({-4, 2.5f, 0}, {1, 0.2f, 1}));  // a sign hung at 2.3 m: walked under
    cache.add(shelf({4, 1.2f, 0}, {1, 0.1f, 1}));   // a counter top at 1.1 m, open below: not
    cache.add(shelf({0, -1.0f, 3}, {1, 0.5f, 1}));  // under the floor: no matter
    cache.complete();
    EXPECT_TRUE(walkable(*mesh, {-4, 0, 0}));
    EXPECT_FALSE(walkable(*mesh, {4, 0, 0}));
    EXPECT_TRUE(walkable(*mesh, {0, 0, 3}));
}

// The cache applies one obstacle to at most eight tiles and takes 64 requests at a time; neither
// limit may drop part of what was asked for.
TEST(NavTileCache, AWallOverManyTilesAndManyObstaclesAtOnceAreAllApplied) {
    auto mesh = floorMesh(16);  // tiles of 1.6 m: 13 x 7 of them
    NavTileCache& cache = mesh->obstacles();
    cache.add(shelf({0, 1, -3}, {9, 1, 0.2f}));     // straight, over twelve tiles
    cache.add(shelf({0, 1, 0}, {8, 1, 0.2f}, 10));  // turned, over as many
    for (int i = 0; i < 100; ++i)                   // a grid of posts along z = 3
        cache.add(shelf({-9.5f + 0.19f * static_cast<float>(i), 1, 3.5f}, {0.05f, 1, 0.05f}));
    cache.complete();
    for (const float x : {-8.9f, -4.0f, 0.0f, 4.0f, 8.9f}) EXPECT_FALSE(walkable(*mesh, {x, 0, -3})) << x;
    const float s = std::sin(glm::radians(10.0f)), c = std::cos(glm::radians(10.0f));
    for (const float along : {-7.9f, -3.0f, 3.0f, 7.9f})
        EXPECT_FALSE(walkable(*mesh, {along * c, 0, -along * s})) << along;
    for (int i = 4; i < 100; i += 9) {
        const float x = -9.5f + 0.19f * static_cast<float>(i);
        EXPECT_FALSE(walkable(*mesh, {x, 0, 3.5f})) << x;
    }
    EXPECT_TRUE(walkable(*mesh, {0, 0, -1.5f}));
    EXPECT_EQ(cache.obstacleCount(), 102);
}

TEST(NavTileCache, OnlyThePartOfABoxOverTheFloorCountsAndABoxThatIsNotANumberIsRefused) {
    auto mesh = floorMesh();
    NavTileCache& cache = mesh->obstacles();
    // A kilometre-long wall turned a little, through the middle: cut only where the floor is.
    cache.add(shelf({0, 1, 0}, {500000, 1, 0.2f}, 5));
    cache.add(shelf({400, 1, 0}, {1, 1, 1}));  // nowhere near the floor
    EXPECT_LE(cache.complete(), 15);
    EXPECT_TRUE(cache.upToDate());
    for (const float x : {-9.0f, 0.0f, 9.0f})
        EXPECT_FALSE(walkable(*mesh, {x, 0, -x * std::tan(glm::radians(5.0f))})) << x;
    EXPECT_TRUE(walkable(*mesh, {0, 0, 3}));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(cache.add(shelf({nan, 1, 0}, {1, 1, 1})), NavBuildError);
    const auto id = cache.add(shelf({0, 1, 3}, {1, 1, 1}));
    EXPECT_THROW(cache.move(id, shelf({0, 1, 3}, {1, nan, 1})), NavBuildError);
    cache.complete();
    EXPECT_FALSE(walkable(*mesh, {0, 0, 3})) << "a refused move leaves the box where it was";
}

}  // namespace
}  // namespace cardgame
