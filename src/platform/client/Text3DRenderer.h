#pragma once

#include <vector>

#include "platform/client/GlProgram.h"
#include "platform/core/Math.h"

struct ImFont;

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

// Draws every Text3D label as glyph quads in its object's plane, in the widgets' font, depth-tested
// against the scene so a shelf hides the label behind it. Each label has a thin halo in a colour
// that contrasts with its own (dark behind light text), so it reads on a busy shelf or a wall alike.
class Text3DRenderer {
  public:
    // The halo's width, as a fraction of the label's line height.
    static constexpr float kHaloWidth = 0.06f;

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
        Vec4 glyph;  // the glyph's cell in the atlas: no texel outside it is read
        Vec2 reach;  // the halo's width in atlas units
    };
    void layOut(const std::string& text, float size, Vec2 align, std::vector<GlyphVertex>& out) const;

    const ImFont& font_;
    GLuint atlas_;
    GlProgram program_;
    GLuint vao_ = 0, vbo_ = 0;
    std::vector<GlyphVertex> vertices_;
};

}  // namespace cardgame::client
