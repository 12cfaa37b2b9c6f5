#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/MeshRenderer.h"

namespace cardgame {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    // How much of the object's local X, Y and Z one unit of `uv.x` (`uSpan`) and of `uv.y` (`vSpan`)
    // runs over: a box face's edge is 1 along one axis; round walls run around (pi times the
    // diameter). The object's scale dotted with it is that length in metres, which tiles a texture.
    Vec3 uSpan{0};
    Vec3 vSpan{0};
};

// The texture coordinate that repeats a texture every `tileSize` metres at this vertex of a shape
// scaled by `scale`: the coordinate counts tiles from the face's corner. The client's mesh shader
// computes the same.
Vec2 tiledUv(const MeshVertex& vertex, const Vec3& scale, float tileSize);

// Triangles of one built-in shape, in the object's space. Seen from outside, each triangle's corners
// run counter-clockwise on screen (with X right, Y up, Z forward, that is a clockwise turn about the
// outward normal), so a renderer can cull back faces.
struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    // Corners around the round shapes (cylinder, sphere, capsule) at full detail.
    static constexpr int kSegments = 32;
    // A round shape has `segments` corners around (rounded down to whole quarters, at least 4) and
    // half as many rings from pole to pole; a small one far away needs fewer. Other shapes ignore it.
    static ShapeMesh build(MeshShape shape, int segments = kSegments);
    // Whether `segments` changes the shape's triangles.
    static bool round(MeshShape shape) {
        return shape == MeshShape::Cylinder || shape == MeshShape::Sphere || shape == MeshShape::Capsule;
    }

    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

}  // namespace cardgame
