#pragma once

#include <memory>
#include <vector>

#include "platform/client/GlProgram.h"
#include "platform/core/Math.h"

struct ImFont;

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

// Draws every Text3D label as glyph quads in its object's plane, in the widgets' font, depth-tested
// against the scene so a shelf hides the label behind it.
class Text3DRenderer {
  public:
    // `atlas` is the GL texture of the font's glyph atlas.
    Text3DRenderer(const ImFont& font, GLuint atlas);
    ~Text3DRenderer();
    Text3DRenderer(const Text3DRenderer&) = delete;
    Text3DRenderer& operator=(const Text3DRenderer&) = delete;

    void render(const Runtime& runtime, const Mat4& viewProj);

  private:
    struct GlyphVertex {
        Vec3 position;
        Vec2 uv;
    };
    void layOut(const std::string& text, float size, Vec2 align, std::vector<GlyphVertex>& out) const;

    const ImFont& font_;
    GLuint atlas_;
    std::unique_ptr<GlProgram> program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<GlyphVertex> vertices_;
};

}  // namespace cardgame::client
