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
};

// Triangles of one built-in shape, in the object's space. Seen from outside, each triangle's corners
// run counter-clockwise on screen (with X right, Y up, Z forward, that is a clockwise turn about the
// outward normal), so a renderer can cull back faces.
struct ShapeMesh {
    std::vector<MeshVertex> vertices;
    std::vector<uint32_t> indices;

    static ShapeMesh build(MeshShape shape);

    Vec3 boundsMin() const;
    Vec3 boundsMax() const;
};

}  // namespace cardgame
