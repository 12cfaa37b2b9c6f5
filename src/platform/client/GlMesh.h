#pragma once

#include "platform/client/Gl.h"
#include "platform/render/ShapeMesh.h"

namespace cardgame::client {

// A shape's triangles on the GPU: position (0), normal (1), texture coordinate (2) and what the
// coordinate spans along the shape's axes (3 for u, 4 for v).
class GlMesh {
  public:
    explicit GlMesh(const ShapeMesh& mesh);
    ~GlMesh();
    GlMesh(const GlMesh&) = delete;
    GlMesh& operator=(const GlMesh&) = delete;

    void draw() const;
    int triangles() const { return count_ / 3; }
    Vec3 boundsMin() const { return min_; }
    Vec3 boundsMax() const { return max_; }

  private:
    GLuint vao_ = 0, vbo_ = 0, ebo_ = 0;
    GLsizei count_ = 0;
    Vec3 min_, max_;
};

}  // namespace cardgame::client
