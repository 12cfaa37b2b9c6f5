#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/render/ShapeMesh.h"

namespace cardgame {
namespace {

struct ShapeCase {
    MeshShape shape;
    Vec3 min, max;
    bool closed;
};

const ShapeCase kShapes[] = {
    {MeshShape::Box, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {MeshShape::Cylinder, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    // Corners point along Z, flat sides face X, so it is narrower in X.
    {MeshShape::HexPrism, {-0.4330127f, -0.5f, -0.5f}, {0.4330127f, 0.5f, 0.5f}, true},
    {MeshShape::Sphere, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}, true},
    {MeshShape::Capsule, {-0.5f, -1, -0.5f}, {0.5f, 1, 0.5f}, true},
    {MeshShape::Plane, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
};

// The details a renderer draws round shapes with, from near to far.
const int kDetails[] = {ShapeMesh::kSegments, 16, 8};

TEST(ShapeMesh, EveryShapeFillsItsDocumentedBoxWithUnitNormals) {
    for (const auto& c : kShapes)
        for (int segments : kDetails) {
            SCOPED_TRACE(std::string(meshShapeName(c.shape)) + " with " + std::to_string(segments) +
                         " segments");
            const ShapeMesh mesh = ShapeMesh::build(c.shape, segments);
            ASSERT_FALSE(mesh.indices.empty());
            EXPECT_EQ(mesh.indices.size() % 3, 0u);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(mesh.boundsMin()[k], c.min[k], 1e-4f);
                EXPECT_NEAR(mesh.boundsMax()[k], c.max[k], 1e-4f);
            }
            for (uint32_t i : mesh.indices) ASSERT_LT(i, mesh.vertices.size());
            for (const auto& v : mesh.vertices) EXPECT_NEAR(glm::length(v.normal), 1, 1e-4f);
        }
}

// A renderer culls the faces whose corners run clockwise on screen. Seen from outside, every face of a
// convex shape must run the other way, or the shape shows its inside or nothing.
TEST(ShapeMesh, EveryTriangleFacesOutward) {
    for (const auto& c : kShapes)
        for (int segments : kDetails) {
            SCOPED_TRACE(std::string(meshShapeName(c.shape)) + " with " + std::to_string(segments) +
                         " segments");
            const ShapeMesh mesh = ShapeMesh::build(c.shape, segments);
            for (size_t i = 0; i < mesh.indices.size(); i += 3) {
                const Vec3 a = mesh.vertices[mesh.indices[i]].position;
                const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position;
                const Vec3 d = mesh.vertices[mesh.indices[i + 2]].position;
                const Vec3 centroid = (a + b + d) / 3.0f;
                // With X right, Y up, Z forward, on-screen counter-clockwise is clockwise about the outward
                // direction, so the right-handed cross product points inward.
                const Vec3 outward = c.closed ? centroid : Vec3(0, 1, 0);
                ASSERT_LT(glm::dot(glm::cross(b - a, d - a), outward), 0) << "triangle " << i / 3;
            }
        }
}

// Fewer segments make a round shape of fewer triangles; the others are the same at any detail.
TEST(ShapeMesh, OnlyRoundShapesTakeFewerSegments) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(meshShapeName(c.shape));
        const size_t fine = ShapeMesh::build(c.shape).indices.size();
        const size_t coarse = ShapeMesh::build(c.shape, 8).indices.size();
        if (ShapeMesh::round(c.shape))
            EXPECT_LT(coarse * 3, fine);
        else
            EXPECT_EQ(coarse, fine);
    }
}

}  // namespace
}  // namespace cardgame

namespace cardgame {
namespace {

// The largest tiled coordinate a face reaches: how many repeats of the texture cover it.
Vec2 tilesAcross(const ShapeMesh& mesh, const Vec3& normal, const Vec3& scale, float tileSize) {
    Vec2 most(0);
    for (const auto& v : mesh.vertices)
        if (glm::dot(v.normal, normal) > 0.999f) most = glm::max(most, tiledUv(v, scale, tileSize));
    return most;
}

// A surface tiled in metres shows as many repeats as it is long, whatever way it faces, and walls
// keep their texture upright (its v along the height), so bricks lie in rows.
TEST(ShapeMesh, TiledTexturesRepeatByTheMetreOnEveryFace) {
    const ShapeMesh box = ShapeMesh::build(MeshShape::Box);
    const Vec3 floor(20, 0.1f, 10);
    EXPECT_EQ(tilesAcross(box, {0, 1, 0}, floor, 0.5f), Vec2(40, 20));
    EXPECT_EQ(tilesAcross(box, {0, -1, 0}, floor, 0.5f), Vec2(40, 20));
    const Vec3 wall(0.2f, 3, 8);
    for (const Vec3& side : {Vec3(1, 0, 0), Vec3(-1, 0, 0)})
        EXPECT_EQ(tilesAcross(box, side, wall, 0.5f), Vec2(16, 6));
    const Vec3 front(8, 3, 0.2f);
    for (const Vec3& side : {Vec3(0, 0, 1), Vec3(0, 0, -1)})
        EXPECT_EQ(tilesAcross(box, side, front, 0.5f), Vec2(16, 6));
    for (const auto& v : box.vertices) {
        ASSERT_EQ(tiledUv(v, Vec3(1), 1), v.uv) << "a unit box tiled by the metre shows each picture once";
        EXPECT_EQ(glm::dot(v.uSpan, glm::abs(v.normal)), 0) << "u runs across the face";
        EXPECT_EQ(glm::dot(v.vSpan, glm::abs(v.normal)), 0) << "v runs across the face";
    }

    // Round walls run round: a cylinder 0.6 across shows pi * 0.6 m of texture around it.
    const ShapeMesh cylinder = ShapeMesh::build(MeshShape::Cylinder);
    float around = 0;
    for (const auto& v : cylinder.vertices)
        if (std::abs(v.normal.y) < 0.5f) around = std::max(around, tiledUv(v, {0.6f, 2, 0.6f}, 0.1f).x);
    EXPECT_NEAR(around, 3.14159f * 6, 0.05f);
}

}  // namespace
}  // namespace cardgame
