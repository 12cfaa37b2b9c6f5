#include <gtest/gtest.h>

#include <cmath>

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

TEST(ShapeMesh, EveryShapeFillsItsDocumentedBoxWithUnitNormals) {
    for (const auto& c : kShapes) {
        SCOPED_TRACE(meshShapeName(c.shape));
        const ShapeMesh mesh = ShapeMesh::build(c.shape);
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
    for (const auto& c : kShapes) {
        SCOPED_TRACE(meshShapeName(c.shape));
        const ShapeMesh mesh = ShapeMesh::build(c.shape);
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

}  // namespace
}  // namespace cardgame
