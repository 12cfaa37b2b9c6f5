#include "platform/client/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/Interior.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Outline.h"
#include "platform/render/Sky.h"
#include "platform/render/ViewFrustum.h"
#include "platform/scene/Runtime.h"

namespace cardgame::client {

namespace {

// One triangle that covers the viewport; vNdc runs -1..1 across it.
const char* kFullscreenVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2)) * 2.0 - 1.0;
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// Turns each pixel into a world direction and looks it up by compass angle and height: +z gives u
// = 0.5, +x gives 0.75; straight up gives v = 0, the horizon 1. Below the horizon v stays at 1 and
// the colour darkens to half at straight down. textureLod reads level 0 because u jumps from 1 to
// 0 behind the viewer, and automatic mip selection would show a seam there.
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
// with a soft, dark last pixel.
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
    // A wide outline's outermost pixel darkens, so a light outline reads on a light wall too.
    float rim = width >= 3.0 ? smoothstep(width - 1.6, width - 0.6, bestDistance) : 0.0;
    outColour = vec4(c.rgb * (1.0 - 0.75 * rim), c.a * clamp(width - bestDistance + 0.5, 0.0, 1.0));
}
)";

// Red ends up in the top byte and alpha in the lowest, the order kOutlineFragment unpacks: (1,
// 0.5, 0, 1) becomes 0xFF8000FF. Channels are clamped first, so none can spill into its neighbour.
uint32_t packColour(const Vec4& c) {
    uint32_t out = 0;
    for (int k = 0; k < 4; ++k)
        out = (out << 8) | static_cast<uint32_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    return out;
}

// Outline of the nearest enabled outline component on the object or above it.
const Outline* outlineOf(const GameObject& object) {
    for (const GameObject* o = &object; o; o = o->transform().parent().get())
        for (const auto& component : o->components())
            if (const auto* outline = dynamic_cast<const Outline*>(component.get());
                outline && outline->enabled())
                return outline;
    return nullptr;
}

// The coarsest detail whose corners cut into the outline of a round shape of radius `pixels` by no
// more than the error allowed.
int detailFor(float pixels) {
    int detail = 0;
    for (size_t d = 1; d < SceneRenderer::kDetail.size(); ++d) {
        const float corners = static_cast<float>(SceneRenderer::kDetail[d]);
        if (pixels * (1 - std::cos(std::numbers::pi_v<float> / corners)) <= SceneRenderer::kDetailError)
            detail = static_cast<int>(d);
    }
    return detail;
}

}  // namespace

SceneRenderer::SceneRenderer()
    : skyProgram_("sky", kFullscreenVertex, kSkyFragment),
      maskProgram_("outline mask", MeshShader::vertexSource(), kMaskFragment),
      spreadProgram_("outline spread", kFullscreenVertex, kSpreadFragment),
      outlineProgram_("outline", kFullscreenVertex, kOutlineFragment) {
    for (int i = 0; i < 6; ++i) {
        const auto kind = static_cast<MeshShape>(i);
        for (size_t d = 0; d < (ShapeMesh::round(kind) ? kDetail.size() : 1); ++d)
            meshes_[i][d] = std::make_unique<GlMesh>(ShapeMesh::build(kind, kDetail[d]));
    }
    glGenVertexArrays(1, &emptyVao_);
    glGenSamplers(1, &tiledSampler_);
    glSamplerParameteri(tiledSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glSamplerParameteri(tiledSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(tiledSampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(tiledSampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

SceneRenderer::~SceneRenderer() {
    glDeleteSamplers(1, &tiledSampler_);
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

    counts_ = {};
    const Mat4 viewProj = camera.projection * camera.view;
    collect(runtime, camera, viewProj, viewport);
    drawMeshes(runtime, camera, viewProj);
    if (text3d_) text3d_->render(runtime, viewProj);
    drawOutlines(viewProj, viewport);

    glBindVertexArray(0);
    glUseProgram(0);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

void SceneRenderer::draw(const GlMesh& mesh) {
    mesh.draw();
    ++counts_.drawCalls;
    counts_.triangles += mesh.triangles();
}

void SceneRenderer::collect(const Runtime& runtime, const CameraView& camera, const Mat4& viewProj,
                            const Viewport& viewport) {
    items_.clear();
    lamps_.clear();
    lampReach_.clear();
    lampChoice_.clear();
    const Light* sun = nullptr;
    const Interior* interior = nullptr;
    // One walk over every component, with no lists made on the way: this runs every frame over the
    // whole store.
    for (GameObject* object : runtime.sceneObjects(false)) {
        for (const auto& component : object->components()) {
            if (const auto* mesh = dynamic_cast<const MeshRenderer*>(component.get())) {
                if (mesh->drawn()) addItem(*object, *mesh, camera, viewProj, viewport);
            } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
                if (!light->enabled()) continue;
                if (!light->isLamp()) {
                    if (!sun) sun = light;
                } else if (light->range > 0 && light->intensity > 0) {
                    addLamp(*light);
                }
            } else if (const auto* room = dynamic_cast<const Interior*>(component.get())) {
                if (!interior && room->enabled()) interior = room;
            }
        }
    }

    const Vec3 eye = Vec3(glm::inverse(camera.view)[3]);
    FrameLighting& l = lighting_;
    l = FrameLighting{};
    l.eye = eye;
    l.toSun = glm::normalize(Vec3(0.3f, 0.8f, -0.5f));
    l.sunColour = Vec3(0.8f);
    if (sun) {
        l.toSun = -sun->direction();
        l.sunColour = Vec3(sun->colour) * sun->intensity;
    }
    // Outdoors, shadows stay readable: some of the sun's colour comes from the whole sky, a little
    // more from above than from the ground.
    const Vec3 ambient = 0.25f + 0.3f * l.sunColour;
    l.ambientTop = ambient * 1.1f;
    l.ambientBottom = ambient * 0.8f;
    if (interior) {
        l.indoors = true;
        l.worldToRoom = interior->worldToBox();
        l.roomHalfSize = glm::abs(interior->size) * 0.5f;
        l.roomSunlight = std::clamp(interior->sunlight, 0.0f, 1.0f);
        l.roomAmbientTop = Vec3(interior->ambientTop);
        l.roomAmbientBottom = Vec3(interior->ambientBottom);
        l.cornerShade = std::clamp(interior->cornerShade, 0.0f, 1.0f);
        l.cornerReach = interior->cornerReach;
    }
    if (!lamps_.empty())
        for (Item& item : items_)
            if (item.inView) chooseLamps(item, eye);
}

void SceneRenderer::addItem(const GameObject& object, const MeshRenderer& mesh, const CameraView& camera,
                            const Mat4& viewProj, const Viewport& viewport) {
    Item item{.mesh = &mesh, .shape = &shape(mesh.shape), .model = object.transform().localToWorld()};
    if (const Outline* outline = outlineOf(object)) {
        item.outlineColour = outline->colour;
        item.outlineWidth = std::max(outline->width, 0.0f);
    }
    item.depth = (camera.view * item.model[3]).z;

    // The world box about the shape's: what the view, the lamps and the detail are judged by.
    const glm::mat3 axes(item.model);
    const glm::mat3 reach(glm::abs(axes[0]), glm::abs(axes[1]), glm::abs(axes[2]));
    const Vec3 centre =
        Vec3(item.model * Vec4((item.shape->boundsMin() + item.shape->boundsMax()) * 0.5f, 1));
    const Vec3 half = reach * ((item.shape->boundsMax() - item.shape->boundsMin()) * 0.5f);
    item.boundsMin = centre - half;
    item.boundsMax = centre + half;
    item.inView = !outsideView(viewProj, item.boundsMin, item.boundsMax);
    if (item.inView && ShapeMesh::round(mesh.shape)) {
        // The round parts have radius 0.5 in the shape's space.
        const float radius =
            0.5f * std::max({glm::length(axes[0]), glm::length(axes[1]), glm::length(axes[2])});
        const float near = item.depth - glm::length(half);
        if (near > 0) {
            const float pixels =
                radius / near * camera.projection[1][1] * 0.5f * static_cast<float>(viewport.height);
            item.shape = &shape(mesh.shape, detailFor(pixels));
        }
    }
    if (!mesh.texture.empty()) {
        const TextureCache::Entry& texture = textures_.entry(mesh.texture);
        item.texture = texture.id;
        if (texture.alpha == TextureAlpha::CutOut) item.pass = Pass::CutOut;
        if (texture.alpha == TextureAlpha::Translucent) item.pass = Pass::SeeThrough;
    }
    if (mesh.colour.w < 1) item.pass = Pass::SeeThrough;
    items_.push_back(item);
}

void SceneRenderer::addLamp(const Light& light) {
    LampUniform lamp;
    lamp.positionRange = Vec4(light.position(), light.range);
    const float half = glm::radians(std::clamp(light.spotAngle, 1.0f, 179.0f)) * 0.5f;
    const bool spot = light.kind == LightKind::Spot;
    lamp.colourInner = Vec4(Vec3(light.colour) * light.intensity, spot ? std::cos(half * 0.8f) : 1);
    lamp.directionOuter = Vec4(light.direction(), spot ? std::cos(half) : -2);
    lamps_.push_back(lamp);
    lampReach_.push_back({light.position(), light.range});
}

void SceneRenderer::chooseLamps(Item& item, const Vec3& eye) {
    item.lampsBegin = static_cast<int>(lampChoice_.size());
    nearestLights(lampReach_, item.boundsMin, item.boundsMax, eye, kLampsPerMesh, lampChoice_);
    item.lampCount = static_cast<int>(lampChoice_.size()) - item.lampsBegin;
    for (int i = 0; i < item.lampCount; ++i)
        if (lamps_[lampChoice_[item.lampsBegin + i]].directionOuter.w > -1.5f) item.spots = true;
}

void SceneRenderer::drawSky(const Runtime& runtime, const CameraView& camera) {
    const Ref<Sky> sky = Sky::current(runtime);
    if (!sky) return;
    const SkyMaterial& material = sky->material();
    // Drawn at the far plane after the solid meshes, the sky is shaded only where none of them is:
    // indoors that is the little seen through the windows.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindSampler(0, 0);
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
    ++counts_.drawCalls;
    ++counts_.triangles;
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
}

void SceneRenderer::drawMeshes(const Runtime& runtime, const CameraView& camera, const Mat4& viewProj) {
    meshShader_.beginFrame(viewProj, lighting_);

    // Solid meshes nearest first, so what they hide is never shaded; then cut-out pictures; then the
    // see-through ones farthest first, over what is already there.
    order_.clear();
    for (const Item& item : items_)
        if (item.inView) order_.push_back(&item);
    std::stable_sort(order_.begin(), order_.end(), [](const Item* a, const Item* b) {
        if (a->pass != b->pass) return a->pass < b->pass;
        return a->pass == Pass::SeeThrough ? a->depth > b->depth : a->depth < b->depth;
    });
    const auto seeThrough = std::find_if(order_.begin(), order_.end(),
                                         [](const Item* item) { return item->pass == Pass::SeeThrough; });
    drawItems({order_.begin(), seeThrough}, false);
    drawSky(runtime, camera);
    drawItems({seeThrough, order_.end()}, true);
}

void SceneRenderer::drawItems(std::span<const Item* const> items, bool seeThrough) {
    glActiveTexture(GL_TEXTURE0);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
    if (seeThrough) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_BLEND);
        glDepthMask(GL_TRUE);
    }
    for (const Item* item : items) {
        const MeshRenderer& mesh = *item->mesh;
        const bool boxy = mesh.shape == MeshShape::Box || mesh.shape == MeshShape::Plane;
        unsigned features = 0;
        if (item->texture) features |= MeshShader::kTextured;
        if (item->pass == Pass::CutOut) features |= MeshShader::kCutOut;
        if (lighting_.indoors) features |= MeshShader::kIndoors;
        if (mesh.gloss > 0) features |= MeshShader::kGloss;
        if (boxy) features |= MeshShader::kEdges;
        if (seeThrough) features |= MeshShader::kSeeThrough;
        if (item->spots) features |= MeshShader::kSpots;
        features = MeshShader::withLamps(features, item->lampCount);
        meshShader_.use(features);
        if (MeshShader::lampCount(features) > 0)
            meshShader_.setLamps(
                lamps_, std::span<const int>(lampChoice_).subspan(item->lampsBegin, item->lampCount));
        if (mesh.shape == MeshShape::Plane)
            glDisable(GL_CULL_FACE);
        else
            glEnable(GL_CULL_FACE);
        meshShader_.setMesh(mesh, item->model, item->texture != 0, boxy ? kEdgeShade : 0);
        if (item->texture) {
            glBindTexture(GL_TEXTURE_2D, item->texture);
            glBindSampler(0, mesh.tileSize > 0 ? tiledSampler_ : 0);
        }
        draw(*item->shape);
    }
    glBindSampler(0, 0);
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
    // The outlined meshes that can show, with their widths in pixels, and the screen rectangle they
    // cover in viewport pixels: all of it when one reaches behind the camera. One wholly behind it
    // shows nothing.
    outlined_.clear();
    Vec2 lo(1e9f), hi(-1e9f);
    bool everywhere = false;
    int radius = 1;
    for (const Item& item : items_) {
        if (item.outlineWidth <= 0) continue;
        const GlMesh& mesh = *item.shape;
        Vec2 itemLo(1e9f), itemHi(-1e9f);
        int behind = 0;
        for (int corner = 0; corner < 8; ++corner) {
            const Vec3 local((corner & 1) ? mesh.boundsMax().x : mesh.boundsMin().x,
                             (corner & 2) ? mesh.boundsMax().y : mesh.boundsMin().y,
                             (corner & 4) ? mesh.boundsMax().z : mesh.boundsMin().z);
            const Vec4 clip = viewProj * item.model * Vec4(local, 1);
            if (clip.w <= 1e-4f) {
                ++behind;
                continue;
            }
            const Vec2 ndc = Vec2(clip) / clip.w;
            const Vec2 pixel = (ndc * 0.5f + 0.5f) * Vec2(viewport.width, viewport.height);
            itemLo = glm::min(itemLo, pixel);
            itemHi = glm::max(itemHi, pixel);
        }
        if (behind == 8) continue;
        const int width = std::clamp(static_cast<int>(std::lround(item.outlineWidth * std::max(scale, 0.5f))),
                                     1, kMaxOutlinePixels);
        if (behind > 0) {
            everywhere = true;
        } else if (itemHi.x + static_cast<float>(width) < 0 || itemHi.y + static_cast<float>(width) < 0 ||
                   itemLo.x - static_cast<float>(width) > static_cast<float>(viewport.width) ||
                   itemLo.y - static_cast<float>(width) > static_cast<float>(viewport.height)) {
            continue;  // off the screen
        }
        lo = glm::min(lo, itemLo);
        hi = glm::max(hi, itemHi);
        radius = std::max(radius, width);
        outlined_.push_back({&item, width});
    }
    if (outlined_.empty()) return;
    // The passes look as far as the widest outline drawn, no farther: each step is a texel read for
    // every pixel of the region.
    int x0 = 0, y0 = 0, x1 = viewport.width, y1 = viewport.height;
    if (!everywhere) {
        x0 = std::max(0, static_cast<int>(std::floor(lo.x)) - 2 * radius);
        y0 = std::max(0, static_cast<int>(std::floor(lo.y)) - 2 * radius);
        x1 = std::min(viewport.width, static_cast<int>(std::ceil(hi.x)) + 2 * radius);
        y1 = std::min(viewport.height, static_cast<int>(std::ceil(hi.y)) + 2 * radius);
        if (x0 >= x1 || y0 >= y1) return;
    }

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
    maskProgram_.use();
    maskProgram_.set("uViewProj", viewProj);
    for (const auto& [item, width] : outlined_) {
        maskProgram_.set("uModel", item->model);
        glUniform1ui(maskProgram_.uniform("uPackedColour"), packColour(item->outlineColour));
        glUniform1ui(maskProgram_.uniform("uWidth"), static_cast<GLuint>(width));
        draw(*item->shape);
    }

    glBindVertexArray(emptyVao_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, maskTexture_);
    glBindFramebuffer(GL_FRAMEBUFFER, spreadFbo_);
    spreadProgram_.use();
    spreadProgram_.set("uMask", 0);
    spreadProgram_.set("uRadius", radius);
    glUniform2i(spreadProgram_.uniform("uOrigin"), 0, 0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counts_.drawCalls;
    ++counts_.triangles;

    // Outline pixels can only lie within one radius of the silhouettes.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    glScissor(viewport.x + x0 + radius, viewport.y + y0 + radius, std::max(0, x1 - x0 - 2 * radius),
              std::max(0, y1 - y0 - 2 * radius));
    if (everywhere) glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, spreadTexture_);
    glActiveTexture(GL_TEXTURE0);
    outlineProgram_.use();
    outlineProgram_.set("uMask", 0);
    outlineProgram_.set("uSpread", 1);
    outlineProgram_.set("uRadius", radius);
    glUniform2i(outlineProgram_.uniform("uOrigin"), viewport.x, viewport.y);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++counts_.drawCalls;
    ++counts_.triangles;
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glScissor(viewport.x, viewport.y, viewport.width, viewport.height);
}

}  // namespace cardgame::client
