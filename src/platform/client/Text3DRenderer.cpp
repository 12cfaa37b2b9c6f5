#include "platform/client/Text3DRenderer.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImTextCharFromUtf8

#include <cstddef>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text3D.h"

namespace cardgame::client {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// Only the atlas's alpha is used, as glyph coverage; the colour comes from the label.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uAtlas;
uniform vec4 uColour;
out vec4 outColour;
void main() {
    float coverage = texture(uAtlas, vUv).a;
    if (coverage <= 0.0) discard;
    outColour = vec4(uColour.rgb, uColour.a * coverage);
}
)";

}  // namespace

Text3DRenderer::Text3DRenderer(const ImFont& font, GLuint atlas) : font_(font), atlas_(atlas) {
    glGenVertexArrays(1, &vao_);
    glGenBuffers(1, &vbo_);
    glBindVertexArray(vao_);
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    const auto stride = static_cast<GLsizei>(sizeof(GlyphVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlyphVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlyphVertex, uv)));
    glBindVertexArray(0);
}

// The GL context must still be current here. The atlas texture is borrowed and therefore not
// deleted.
Text3DRenderer::~Text3DRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Local units, x right and y up, the block placed about the origin by the alignment.
void Text3DRenderer::layOut(const std::string& text, float size, Vec2 align,
                            std::vector<GlyphVertex>& out) const {
    // Glyph metrics are in pixels at the font's own size: a font of size 32 drawn at 0.5 units
    // scales by 1/64.
    const float scale = size / font_.FontSize;
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        // Without a further break find() returns npos, which min() turns into the end of the text.
        // "a\n" gives two lines, the second one empty.
        const size_t stop = std::min(text.find('\n', start), text.size());
        lines.push_back(
            {start, stop, font_.CalcTextSizeA(size, 1e9f, 0, text.data() + start, text.data() + stop).x});
        if (stop >= text.size()) break;
        start = stop + 1;
    }
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const float height = size * static_cast<float>(lines.size());
    // The alignment is the fraction of the block lying left of and above the origin. A block 4
    // wide and 2 high at (0.5, 0.5) gets left -2 and top 1; at (0, 0) it hangs down to the right
    // of the origin.
    const float left = -width * align.x;
    float top = height * align.y;
    for (const Line& line : lines) {
        float x = left + (width - line.width) * align.x;
        const char* p = text.data() + line.begin;
        const char* const end = text.data() + line.end;
        while (p < end) {
            unsigned int c = 0;
            p += ImTextCharFromUtf8(&c, p, end);
            // A zero character ends its line early.
            if (c == 0) break;
            const ImFontGlyph* g = font_.FindGlyph(static_cast<ImWchar>(c));
            if (!g) continue;
            // Glyphs such as the space have no quad but still move x on.
            if (g->Visible) {
                const float x0 = x + g->X0 * scale, x1 = x + g->X1 * scale;
                // Glyph offsets grow downwards from the top of the line while y here points up,
                // hence the subtraction.
                const float y0 = top - g->Y0 * scale, y1 = top - g->Y1 * scale;
                const GlyphVertex a{{x0, y0, 0}, {g->U0, g->V0}}, b{{x1, y0, 0}, {g->U1, g->V0}};
                const GlyphVertex c1{{x1, y1, 0}, {g->U1, g->V1}}, d{{x0, y1, 0}, {g->U0, g->V1}};
                out.insert(out.end(), {a, b, c1, a, c1, d});
            }
            x += g->AdvanceX * scale;
        }
        top -= size;
    }
}

void Text3DRenderer::render(const Runtime& runtime, const Mat4& viewProj) {
    bool any = false;
    for (GameObject* object : runtime.sceneObjects(false)) {
        for (auto& ref : object->getComponents<Text3D>()) {
            const Text3D& label = *ref;
            if (!label.enabled() || label.text.empty()) continue;
            vertices_.clear();
            layOut(label.text, label.size, alignmentFraction(label.alignment), vertices_);
            if (vertices_.empty()) continue;
            if (!any) {
                any = true;
                // Made with the first label: a scene without any never pays for the program.
                if (!program_) program_ = std::make_unique<GlProgram>("3D text", kVertex, kFragment);
                program_->use();
                program_->set("uViewProj", viewProj);
                program_->set("uAtlas", 0);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, atlas_);
                glBindVertexArray(vao_);
                glEnable(GL_DEPTH_TEST);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // Labels are often stuck onto a surface; they win the tie.
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -2);
            }
            program_->set("uModel", label.worldMatrix());
            program_->set("uColour", label.colour);
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlyphVertex)),
                         vertices_.data(), GL_STREAM_DRAW);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        }
    }
    if (!any) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace cardgame::client
