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
layout(location = 2) in vec4 aGlyph;
layout(location = 3) in vec2 aReach;
uniform mat4 uModel;
uniform mat4 uViewProj;
out vec2 vUv;
flat out vec4 vGlyph;
flat out vec2 vReach;
void main() {
    vUv = aUv;
    vGlyph = aGlyph;
    vReach = aReach;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

// The halo pass draws, around the glyphs, the nearest ink within the halo's reach; the text pass
// draws the ink. Each glyph reads only its own cell of the atlas, never a neighbour's.
const char* kFragment = R"(#version 330 core
in vec2 vUv;
flat in vec4 vGlyph;
flat in vec2 vReach;
uniform sampler2D uAtlas;
uniform vec4 uColour;
uniform int uHalo;
out vec4 outColour;
float ink(vec2 uv) {
    vec2 inside = step(vGlyph.xy, uv) * step(uv, vGlyph.zw);
    return texture(uAtlas, uv).a * inside.x * inside.y;
}
void main() {
    float coverage = ink(vUv);
    if (uHalo != 0) {
        for (int i = 0; i < 12; ++i) {
            float a = float(i) * 0.5235988;
            vec2 d = vec2(cos(a), sin(a)) * vReach;
            coverage = max(coverage, max(ink(vUv + d), ink(vUv + d * 0.5)));
        }
    }
    if (coverage <= 0.0) discard;
    outColour = vec4(uColour.rgb, uColour.a * coverage);
}
)";

// Light text gets a dark rim and dark text a light one.
Vec4 haloFor(const Vec4& colour) {
    const float luminance = 0.3f * colour.x + 0.59f * colour.y + 0.11f * colour.z;
    return luminance > 0.45f ? Vec4(0.02f, 0.02f, 0.04f, 0.8f * colour.w) : Vec4(1, 1, 1, 0.7f * colour.w);
}

}  // namespace

Text3DRenderer::Text3DRenderer(const ImFont& font, GLuint atlas)
    : font_(font), atlas_(atlas), program_("3D text", kVertex, kFragment) {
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
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlyphVertex, glyph)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(GlyphVertex, reach)));
    glBindVertexArray(0);
}

Text3DRenderer::~Text3DRenderer() {
    glDeleteBuffers(1, &vbo_);
    glDeleteVertexArrays(1, &vao_);
}

// Local units, x right and y up, the block placed about the origin by the alignment.
void Text3DRenderer::layOut(const std::string& text, float size, Vec2 align,
                            std::vector<GlyphVertex>& out) const {
    const float scale = size / font_.FontSize;
    struct Line {
        size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    size_t start = 0;
    while (true) {
        const size_t stop = std::min(text.find('\n', start), text.size());
        lines.push_back(
            {start, stop, font_.CalcTextSizeA(size, 1e9f, 0, text.data() + start, text.data() + stop).x});
        if (stop >= text.size()) break;
        start = stop + 1;
    }
    float width = 0;
    for (const Line& l : lines) width = std::max(width, l.width);
    const float height = size * static_cast<float>(lines.size());
    const float left = -width * align.x;
    float top = height * align.y;
    for (const Line& line : lines) {
        float x = left + (width - line.width) * align.x;
        const char* p = text.data() + line.begin;
        const char* const end = text.data() + line.end;
        while (p < end) {
            unsigned int c = 0;
            p += ImTextCharFromUtf8(&c, p, end);
            if (c == 0) break;
            const ImFontGlyph* g = font_.FindGlyph(static_cast<ImWchar>(c));
            if (!g) continue;
            if (g->Visible && g->X1 > g->X0 && g->Y1 > g->Y0) {
                // The quad grows by the halo's width; its texture coordinates grow with it.
                const float pad = kHaloWidth * size;
                const float du = pad * (g->U1 - g->U0) / ((g->X1 - g->X0) * scale);
                const float dv = pad * (g->V1 - g->V0) / ((g->Y1 - g->Y0) * scale);
                const float x0 = x + g->X0 * scale - pad, x1 = x + g->X1 * scale + pad;
                const float y0 = top - g->Y0 * scale + pad, y1 = top - g->Y1 * scale - pad;
                const float u0 = g->U0 - du, u1 = g->U1 + du, v0 = g->V0 - dv, v1 = g->V1 + dv;
                const Vec4 cell(std::min(g->U0, g->U1), std::min(g->V0, g->V1), std::max(g->U0, g->U1),
                                std::max(g->V0, g->V1));
                const Vec2 reach(std::abs(du), std::abs(dv));
                const GlyphVertex a{{x0, y0, 0}, {u0, v0}, cell, reach},
                    b{{x1, y0, 0}, {u1, v0}, cell, reach};
                const GlyphVertex c1{{x1, y1, 0}, {u1, v1}, cell, reach},
                    d{{x0, y1, 0}, {u0, v1}, cell, reach};
                out.insert(out.end(), {a, b, c1, a, c1, d});
            }
            x += g->AdvanceX * scale;
        }
        top -= size;
    }
}

void Text3DRenderer::render(const Runtime& runtime, const Mat4& viewProj) {
    bool any = false;
    program_.use();
    program_.set("uViewProj", viewProj);
    program_.set("uAtlas", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_);
    glBindVertexArray(vao_);
    for (GameObject* object : runtime.sceneObjects(false)) {
        for (auto& ref : object->getComponents<Text3D>()) {
            const Text3D& label = *ref;
            if (!label.enabled() || label.text.empty()) continue;
            vertices_.clear();
            layOut(label.text, label.size, alignmentFraction(label.alignment), vertices_);
            if (vertices_.empty()) continue;
            if (!any) {
                any = true;
                glEnable(GL_DEPTH_TEST);
                glDepthMask(GL_FALSE);
                glDisable(GL_CULL_FACE);
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                // Labels are often stuck onto a surface; they win the tie.
                glEnable(GL_POLYGON_OFFSET_FILL);
                glPolygonOffset(-1, -2);
            }
            program_.set("uModel", label.worldMatrix());
            glBindBuffer(GL_ARRAY_BUFFER, vbo_);
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(GlyphVertex)),
                         vertices_.data(), GL_STREAM_DRAW);
            // The whole label's halo first, so no glyph's halo covers its neighbour's ink.
            program_.set("uHalo", 1);
            program_.set("uColour", haloFor(label.colour));
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
            program_.set("uHalo", 0);
            program_.set("uColour", label.colour);
            glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
        }
    }
    if (!any) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace cardgame::client
