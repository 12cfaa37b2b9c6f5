#include "platform/client/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/scene/Runtime.h"

namespace cardgame::client {

namespace {

const char* kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProj * uModel * vec4(aPosition, 1.0);
}
)";

const char* kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColour;
uniform int uTextured;
uniform sampler2D uTexture;
uniform vec3 uToLight;
uniform vec3 uLightColour;
uniform vec3 uAmbient;
out vec4 outColour;
void main() {
    vec4 base = uColour;
    if (uTextured != 0) {
        base *= texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
        if (base.a < 0.5) discard;  // cut-out pictures (coins, cards) need no sorting
    }
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // a plane seen from below
    float diffuse = max(dot(n, uToLight), 0.0);
    outColour = vec4(base.rgb * (uAmbient + diffuse * uLightColour), base.a);
}
)";

// One triangle that covers the viewport; vNdc runs -1..1 across it.
const char* kFullscreenVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

const char* kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat3 uCameraRotation;
uniform vec2 uExtent;
uniform int uTextured;
uniform vec4 uColour;
uniform sampler2D uTexture1;
uniform sampler2D uTexture2;
uniform float uBlend;
out vec4 outColour;
void main() {
    if (uTextured == 0) {
        outColour = uColour;
        return;
    }
    vec3 dir = normalize(uCameraRotation * vec3(vNdc * uExtent, 1.0));
    // Pictures run from the zenith (top row) to the horizon (bottom row), all the way round.
    vec2 uv = vec2(atan(dir.x, dir.z) / 6.2831853 + 0.5,
                   1.0 - clamp(asin(clamp(dir.y, -1.0, 1.0)) / 1.5707963, 0.0, 1.0));
    vec3 c = mix(textureLod(uTexture1, uv, 0.0).rgb, textureLod(uTexture2, uv, 0.0).rgb, uBlend);
    if (dir.y < 0.0) c *= 1.0 + 0.5 * dir.y;  // below the horizon fades toward the ground
    outColour = vec4(c, 1.0);
}
)";

// The silhouettes of outlined meshes: each pixel keeps the outline's colour (8 bits a channel in one
// integer) and width (at least 1; 0 is no silhouette).
const char* kMaskFragment = R"(#version 330 core
uniform uint uPackedColour;
uniform uint uWidth;
out uvec2 outMask;
void main() { outMask = uvec2(uPackedColour, uWidth); }
)";

// Rows: the nearest silhouette pixel left or right within that pixel's outline width, kept as its
// colour and (distance << 8 | width); 0 when there is none.
const char* kSpreadFragment = R"(#version 330 core
uniform usampler2D uMask;
uniform ivec2 uOrigin;
uniform int uRadius;
out uvec2 outSpread;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy) - uOrigin;
    ivec2 size = textureSize(uMask, 0);
    uvec2 best = uvec2(0u);
    int bestDx = 1000;
    for (int dx = -uRadius; dx <= uRadius; ++dx) {
        int x = p.x + dx;
        if (x < 0 || x >= size.x) continue;
        uvec2 m = texelFetch(uMask, ivec2(x, p.y), 0).rg;
        if (m.g != 0u && abs(dx) <= int(m.g) && abs(dx) < bestDx) {
            bestDx = abs(dx);
            best = uvec2(m.r, (uint(abs(dx)) << 8) | m.g);
        }
    }
    outSpread = best;
}
)";

// Columns: the nearest silhouette pixel in a disc of its width; drawn only outside the silhouettes,
// with a soft last pixel.
const char* kOutlineFragment = R"(#version 330 core
uniform usampler2D uMask;
uniform usampler2D uSpread;
uniform ivec2 uOrigin;
uniform int uRadius;
out vec4 outColour;
void main() {
    ivec2 p = ivec2(gl_FragCoord.xy) - uOrigin;
    if (texelFetch(uMask, p, 0).g != 0u) discard;
    int height = textureSize(uSpread, 0).y;
    float bestDistance = 1e9;
    uint colour = 0u;
    float width = 0.0;
    for (int dy = -uRadius; dy <= uRadius; ++dy) {
        int y = p.y + dy;
        if (y < 0 || y >= height) continue;
        uvec2 s = texelFetch(uSpread, ivec2(p.x, y), 0).rg;
        if (s.g == 0u) continue;
        float w = float(s.g & 255u);
        float d = length(vec2(float(s.g >> 8), float(dy)));
        if (d <= w && d < bestDistance) {
            bestDistance = d;
            colour = s.r;
            width = w;
        }
    }
    if (bestDistance > 1e8) discard;
    vec4 c = vec4(float((colour >> 24) & 255u), float((colour >> 16) & 255u), float((colour >> 8) & 255u),
                  float(colour & 255u)) / 255.0;
    outColour = vec4(c.rgb, c.a * clamp(width - bestDistance + 0.5, 0.0, 1.0));
}
)";

uint32_t packColour(const Vec4& c) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k)
        out = (out << 8) | static_cast<uint32_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    return out;
}

// Outline of the nearest enabled outline component on the object or above it.
const Outline* outlineOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent().get())
        for (auto& outline : o->getComponents<Outline>())
            if (outline->enabled()) return outline.get();
    return nullptr;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : meshProgram_("mesh", kMeshVertex, kMeshFragment), skyProgram_("sky", kFullscreenVertex, kSkyFragment) {
    for (int i = 0; i < 6; ++i)
        meshes_[i] = std::make_unique<GlMesh>(ShapeMesh::build(static_cast<MeshShape>(i)));
    glGenVertexArrays(1, &emptyVao_);
}

SceneRenderer::~SceneRenderer() {
    glDeleteFramebuffers(1, &maskFbo_);
    glDeleteFramebuffers(1, &spreadFbo_);
    glDeleteTextures(1, &maskTexture_);
    glDeleteTextures(1, &spreadTexture_);
    glDeleteVertexArrays(1, &emptyVao_);
}

void SceneRenderer::render(const Runtime& runtime, const CameraView& camera, const Viewport& viewport) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glEnable(GL_SCISSOR_TEST);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glClearColor(kBackground.x, kBackground.y, kBackground.z, 1);
    glClearDepth(1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    const Mat4 viewProj = camera.projection * camera.view;
    collect(runtime, camera.view);
    drawSky(runtime, camera);
    drawMeshes(runtime, viewProj);
    if (text3d_) text3d_->render(runtime, viewProj);
    drawOutlines(viewProj, viewport);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void SceneRenderer::collect(const Runtime& runtime, const Mat4& view) {
    items_.clear();
    for (GameObject* object : runtime.sceneObjects(false)) {
        for (auto& ref : object->getComponents<MeshRenderer>()) {
            const MeshRenderer* mesh = ref.get();
            if (!mesh->drawn()) continue;
            Item item{mesh, object->transform().localToWorld(), {}, 0, 0};
            if (const Outline* outline = outlineOf(*object)) {
                item.outlineColour = outline->colour;
                item.outlineWidth = std::max(outline->width, 0.0f);
            }
            item.depth = (view * item.model[3]).z;
            items_.push_back(item);
        }
    }
}

void SceneRenderer::drawSky(const Runtime& runtime, const CameraView& camera) {
    const Ref<Sky> sky = Sky::current(runtime);
    if (!sky) return;
    const SkyMaterial& material = sky->material();
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    skyProgram_.use();
    skyProgram_.set("uCameraRotation", glm::mat3_cast(camera.rotation));
    skyProgram_.set("uExtent", camera.extent);
    skyProgram_.set("uColour", material.colour);
    skyProgram_.set("uTextured", material.textured() ? 1 : 0);
    if (material.textured()) {
        const std::string& first = material.getTexture(SkyMaterial::kTexture1);
        const std::string& second = material.getTexture(SkyMaterial::kTexture2);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.get(first));
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, textures_.get(second.empty() ? first : second));
        glActiveTexture(GL_TEXTURE0);
        skyProgram_.set("uTexture1", 0);
        skyProgram_.set("uTexture2", 1);
        skyProgram_.set("uBlend", material.blend());
    }
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDepthMask(GL_TRUE);
}

void SceneRenderer::drawMeshes(const Runtime& runtime, const Mat4& viewProj) {
    Vec3 toLight(0.3f, 0.8f, -0.5f), lightColour(0.8f);
    if (const Ref<Light> light = Light::main(runtime)) {
        toLight = -light->direction();
        lightColour = Vec3(light->colour) * light->intensity;
    }
    // Shadows stay readable: some of the light's colour reaches faces turned away from it.
    const Vec3 ambient = 0.25f + 0.3f * lightColour;

    meshProgram_.use();
    meshProgram_.set("uViewProj", viewProj);
    meshProgram_.set("uToLight", glm::normalize(toLight));
    meshProgram_.set("uLightColour", lightColour);
    meshProgram_.set("uAmbient", ambient);
    meshProgram_.set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);

    auto draw = [&](const Item& item) {
        const MeshRenderer& mesh = *item.mesh;
        if (mesh.shape == MeshShape::Plane)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        meshProgram_.set("uModel", item.model);
        meshProgram_.set("uNormalMatrix", glm::mat3(glm::transpose(glm::inverse(item.model))));
        meshProgram_.set("uColour", mesh.colour);
        meshProgram_.set("uTextured", mesh.texture.empty() ? 0 : 1);
        if (!mesh.texture.empty()) glBindTexture(GL_TEXTURE_2D, textures_.get(mesh.texture));
        meshes_[static_cast<int>(mesh.shape)]->draw();
    };

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : items_)
        if (item.mesh->colour.w >= 1) draw(item);

    // See-through colours last, farthest first, over what is already there.
    std::vector<const Item*> clear;
    for (const Item& item : items_)
        if (item.mesh->colour.w < 1) clear.push_back(&item);
    if (clear.empty()) return;
    std::stable_sort(clear.begin(), clear.end(),
                     [](const Item* a, const Item* b) { return a->depth > b->depth; });
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item* item : clear) draw(*item);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void SceneRenderer::ensureOutlineTargets(int width, int height) {
    if (width == targetWidth_ && height == targetHeight_) return;
    targetWidth_ = width;
    targetHeight_ = height;
    auto make = [&](GLuint& texture, GLuint& fbo) {
        if (!texture) glGenTextures(1, &texture);
        if (!fbo) glGenFramebuffers(1, &fbo);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RG32UI, width, height, 0, GL_RG_INTEGER, GL_UNSIGNED_INT, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glBindFramebuffer(GL_FRAMEBUFFER, fbo);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    };
    make(maskTexture_, maskFbo_);
    make(spreadTexture_, spreadFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void SceneRenderer::drawOutlines(const Mat4& viewProj, const Viewport& viewport) {
    const float scale = static_cast<float>(viewport.height) / kReferenceHeight;
    // The screen rectangle the outlined meshes cover, in viewport pixels; all of it when one is behind
    // the camera.
    Vec2 lo(1e9f), hi(-1e9f);
    bool any = false, everywhere = false;
    for (const Item& item : items_) {
        if (item.outlineWidth <= 0) continue;
        any = true;
        const GlMesh& mesh = *meshes_[static_cast<int>(item.mesh->shape)];
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1) ? mesh.boundsMax().x : mesh.boundsMin().x,
                             (corner & 2) ? mesh.boundsMax().y : mesh.boundsMin().y,
                             (corner & 4) ? mesh.boundsMax().z : mesh.boundsMin().z);
            const Vec4 clip = viewProj * item.model * Vec4(local, 1);
            if (clip.w <= 1e-4f) {
                everywhere = true;
                continue;
            }
            const Vec2 ndc = Vec2(clip) / clip.w;
            const Vec2 pixel = (ndc * 0.5f + 0.5f) * Vec2(viewport.width, viewport.height);
            lo = glm::min(lo, pixel);
            hi = glm::max(hi, pixel);
        }
    }
    if (!any) return;
    const int radius = kMaxOutlinePixels;
    int x0 = 0, y0 = 0, x1 = viewport.width, y1 = viewport.height;
    if (!everywhere) {
        x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 2 * radius);
        y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 2 * radius);
        x1 = std::min(viewport.width, static_cast<int>(std::ceil(hi.x)) + 2 * radius);
        y1 = std::min(viewport.height, static_cast<int>(std::ceil(hi.y)) + 2 * radius);
        if (x0 >= x1 || y0 >= y1) return;
    }

    // Made with the first outline: a scene without any never pays for them.
    if (!outlinePrograms_)
        outlinePrograms_.reset(
            new OutlinePrograms{GlProgram("outline mask", kMeshVertex, kMaskFragment),
                                GlProgram("outline spread", kFullscreenVertex, kSpreadFragment),
                                GlProgram("outline", kFullscreenVertex, kOutlineFragment)});
    const GlProgram& maskProgram = outlinePrograms_->mask;
    const GlProgram& spreadProgram = outlinePrograms_->spread;
    const GlProgram& outlineProgram = outlinePrograms_->outline;
    ensureOutlineTargets(viewport.width, viewport.height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);

    // Silhouettes, over the whole region the passes read.
    glBindFramebuffer(GL_FRAMEBUFFER, maskFbo_);
    glViewport(0, 0, viewport.width, viewport.height);
    glScissor(x0, y0, x1 - x0, y1 - y0);
    const GLuint zero[4] = {0, 0, 0, 0};
    glClearBufferuiv(GL_COLOR, 0, zero);
    maskProgram.use();
    maskProgram.set("uViewProj", viewProj);
    for (const Item& item : items_) {
        if (item.outlineWidth <= 0) continue;
        const int width =
            std::clamp(static_cast<int>(std::lround(item.outlineWidth * std::max(scale, 0.5f))), 1, radius);
        maskProgram.set("uModel", item.model);
        glUniform1ui(maskProgram.uniform("uPackedColour"), packColour(item.outlineColour));
        glUniform1ui(maskProgram.uniform("uWidth"), static_cast<GLuint>(width));
        meshes_[static_cast<int>(item.mesh->shape)]->draw();
    }

    glBindVertexArray(emptyVao_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, maskTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, spreadFbo_);
    spreadProgram.use();
    spreadProgram.set("uMask", 0);
    spreadProgram.set("uRadius", radius);
    glUniform2i(spreadProgram.uniform("uOrigin"), 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);

    // Outline pixels can only lie within one radius of the silhouettes.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x + x0 + radius, viewport.y + y0 + radius, std::max(0, x1 - x0 - 2 * radius),
              std::max(0, y1 - y0 - 2 * radius));
    if (everywhere) glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, spreadTexture_);
    glActiveTexture(GL_TEXTURE0);
    outlineProgram.use();
    outlineProgram.set("uMask", 0);
    outlineProgram.set("uSpread", 1);
    outlineProgram.set("uRadius", radius);
    glUniform2i(outlineProgram.uniform("uOrigin"), viewport.x, viewport.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

}  // namespace cardgame::client
