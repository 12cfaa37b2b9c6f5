#include "platform/client/MeshShader.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <string>
#include <utility>

#include "platform/render/MeshRenderer.h"

namespace cardgame::client {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aUSpan;
layout(location = 4) in vec3 aVSpan;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
uniform vec3 uScale;
uniform float uTileSize;
uniform mat4 uWorldToRoom;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vEdges;
flat out float vEdgeWidth;
out vec3 vRoom;
out vec3 vRoomNormal;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    // Tiled: count repeats from the face's corner, in metres of the scaled shape (as tiledUv does).
    vUv = uTileSize > 0.0 ? aUv * vec2(dot(uScale, aUSpan), dot(uScale, aVSpan)) / uTileSize : aUv;
    // How far this point of a flat face is from each of its four edges, in metres: on a face each is
    // affine, so the pixels get them exactly by interpolation.
    vec2 face = vec2(dot(uScale, aUSpan), dot(uScale, aVSpan));
    vEdges = vec4(aUv * face, (1.0 - aUv) * face);
    vEdgeWidth = min(0.05, 0.2 * min(face.x, face.y));
    vRoom = (uWorldToRoom * world).xyz;
    vRoomNormal = mat3(uWorldToRoom) * normalize(vNormal);
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vEdges;
flat in float vEdgeWidth;
in vec3 vRoom;
in vec3 vRoomNormal;
uniform vec4 uColour;
uniform sampler2D uTexture;
uniform vec3 uEmission;
uniform float uGloss;
uniform float uEdgeShade;
uniform vec3 uToSun;
uniform vec3 uSunColour;
uniform vec3 uAmbientTop;
uniform vec3 uAmbientBottom;
uniform vec3 uEye;
uniform vec4 uLampPosition[8];
uniform vec4 uLampColour[8];
uniform vec4 uLampDirection[8];
uniform vec3 uRoomHalf;
uniform float uRoomSunlight;
uniform vec3 uRoomTop;
uniform vec3 uRoomBottom;
uniform float uCornerShade;
uniform float uCornerFalloff;  // one over the reach
uniform int uFeatures;         // MeshShader::Feature bits
uniform int uLampCount;
out vec4 outColour;

// A feature this build was compiled for or without is a constant, and the code it guards is left out;
// the rest are chosen by uFeatures, and a software rasteriser runs both sides of such a branch.
bool has(int feature) {
    return (COMPILED_MASK & feature) != 0 ? (COMPILED & feature) != 0 : (uFeatures & feature) != 0;
}

// Close to pow(cos, exponent), without the exponential that costs a software rasteriser most.
float highlight(vec3 n, vec3 toLight, vec3 toEye, float exponent) {
    float t = max(dot(n, normalize(toLight + toEye)), 0.0);
    return t / (exponent - exponent * t + t);
}

// Above 0.8 a channel bends toward 1 instead of clipping, so pools of lamplight keep their texture.
vec3 softClip(vec3 c) {
    vec3 over = max(c - 0.8, 0.0);
    return min(c, 0.8) + over / (1.0 + over * 5.0);
}

void main() {
    vec4 base = uColour;
    vec3 texel = vec3(1.0);
    if (has(1)) {
        vec4 t = texture(uTexture, vec2(vUv.x, 1.0 - vUv.y));
        base *= t;
        texel = t.rgb;
    }
#ifdef CUT_OUT
    if (base.a < 0.5) discard;  // cut-out pictures (coins, cards) need no sorting
#endif
    vec3 n = normalize(vNormal);
    if (!gl_FrontFacing) n = -n;  // a plane seen from below

    float sun = 1.0;
    vec3 top = uAmbientTop, bottom = uAmbientBottom;
    float occlusion = 1.0;
    if (has(4)) {
        vec3 p = vRoom;
        vec3 gap = uRoomHalf - abs(p);
        float inside = step(-0.02, min(gap.x, min(gap.y, gap.z)));
        sun = mix(1.0, uRoomSunlight, inside);
        top = mix(top, uRoomTop, inside);
        bottom = mix(bottom, uRoomBottom, inside);
        // A face of the room hides light from a surface near it unless the surface faces away from it
        // (the wall itself): the foot of a wall, corners, a box standing on the floor.
        vec3 towardFace = sign(p) * vRoomNormal * (gl_FrontFacing ? 1.0 : -1.0);
        vec3 near = clamp(1.0 - gap * uCornerFalloff, 0.0, 1.0);
        vec3 hidden = (1.0 - max(-towardFace, 0.0)) * near * near;
        hidden *= uCornerShade * inside;
        occlusion = (1.0 - hidden.x) * (1.0 - hidden.y) * (1.0 - hidden.z);
    }
    if (has(16)) {
        // Box faces darken a little toward their edges, so two boxes side by side read apart.
        float edge = min(min(vEdges.x, vEdges.y), min(vEdges.z, vEdges.w));
        occlusion *= 1.0 - uEdgeShade * (1.0 - smoothstep(0.0, vEdgeWidth, edge));
    }

    vec3 light = mix(bottom, top, n.y * 0.5 + 0.5) * occlusion;
    float toSun = dot(n, uToSun);
    light += max(toSun, 0.0) * uSunColour * sun;
    bool glossy = has(8);
    vec3 toEye = vec3(0.0, 0.0, 1.0);
    float exponent = 8.0;
    vec3 shine = vec3(0.0);
    if (glossy) {
        toEye = normalize(uEye - vWorld);
        exponent = mix(8.0, 160.0, uGloss);
        shine = toSun > 0.0 ? uSunColour * sun * highlight(n, uToSun, toEye, exponent) : vec3(0.0);
    }
    bool spots = has(64);
    for (int i = 0; i < uLampCount; ++i) {
        vec3 toLamp = uLampPosition[i].xyz - vWorld;
        float d2 = dot(toLamp, toLamp);
        float x = min(d2 * uLampPosition[i].w, 1.0);
        vec3 l = toLamp * inversesqrt(d2 + 1e-6);
        float reach = (1.0 - x) * (1.0 - x);
        if (spots)
            reach *= smoothstep(uLampDirection[i].w, uLampColour[i].w, dot(-l, uLampDirection[i].xyz));
        light += max(dot(n, l), 0.0) * reach * uLampColour[i].rgb;
        if (glossy) shine += uLampColour[i].rgb * reach * highlight(n, l, toEye, exponent);
    }
    vec3 colour = base.rgb * light + uEmission * texel;
    float alpha = base.a;
    if (glossy) {
        colour += shine * (uGloss * uGloss * 1.5);
        if (has(32)) {
            // See-through surfaces reflect more, the more slanted they are seen.
            float grazing = 1.0 - max(dot(n, toEye), 0.0);
            grazing *= grazing;
            float slant = grazing * grazing * uGloss;
            colour = mix(colour, top * 1.6, slant);
            alpha = mix(alpha, 1.0, slant * 0.7);
        }
    }
    outColour = vec4(softClip(colour), alpha);
}
)";

std::string fragment(unsigned features) {
    std::string source = "#version 330 core\n";
    if (features & MeshShader::kCutOut) source += "#define CUT_OUT 1\n";
    source += "#define COMPILED_MASK " + std::to_string(MeshShader::kCompiledFeatures) + "\n";
    source += "#define COMPILED " + std::to_string(features & MeshShader::kCompiledFeatures) + "\n";
    return source + kFragment;
}

}  // namespace

struct MeshShader::Build {
    GlProgram program;
    GLint model, viewProj, normalMatrix, scale, tileSize, colour, texture, emission, gloss, edgeShade;
    GLint toSun, sunColour, ambientTop, ambientBottom, eye;
    GLint lampPosition, lampColour, lampDirection;
    GLint worldToRoom, roomHalf, roomSunlight, roomTop, roomBottom, cornerShade, cornerFalloff;
    uint64_t frame = 0;          // the frame whose uniforms it holds
    std::vector<int> lamps{-1};  // the lamps it holds
    GLint featuresAt, lampCountAt;
    int chosen = -1, lampCount = -1;  // the values those uniforms hold

    explicit Build(unsigned features)
        : program("mesh", kVertex, fragment(features).c_str()),
          model(program.uniform("uModel")),
          viewProj(program.uniform("uViewProj")),
          normalMatrix(program.uniform("uNormalMatrix")),
          scale(program.uniform("uScale")),
          tileSize(program.uniform("uTileSize")),
          colour(program.uniform("uColour")),
          texture(program.uniform("uTexture")),
          emission(program.uniform("uEmission")),
          gloss(program.uniform("uGloss")),
          edgeShade(program.uniform("uEdgeShade")),
          toSun(program.uniform("uToSun")),
          sunColour(program.uniform("uSunColour")),
          ambientTop(program.uniform("uAmbientTop")),
          ambientBottom(program.uniform("uAmbientBottom")),
          eye(program.uniform("uEye")),
          lampPosition(program.uniform("uLampPosition")),
          lampColour(program.uniform("uLampColour")),
          lampDirection(program.uniform("uLampDirection")),
          worldToRoom(program.uniform("uWorldToRoom")),
          roomHalf(program.uniform("uRoomHalf")),
          roomSunlight(program.uniform("uRoomSunlight")),
          roomTop(program.uniform("uRoomTop")),
          roomBottom(program.uniform("uRoomBottom")),
          cornerShade(program.uniform("uCornerShade")),
          cornerFalloff(program.uniform("uCornerFalloff")),
          featuresAt(program.uniform("uFeatures")),
          lampCountAt(program.uniform("uLampCount")) {}
};

MeshShader::MeshShader() = default;
MeshShader::~MeshShader() = default;

const char* MeshShader::vertexSource() {
    return kVertex;
}

void MeshShader::beginFrame(const Mat4& viewProj, const FrameLighting& lighting) {
    viewProj_ = viewProj;
    lighting_ = lighting;
    ++frame_;
    current_ = nullptr;
}

void MeshShader::use(unsigned features) {
    const unsigned build = features & kCompiledFeatures;
    auto it = builds_.find(build);
    if (it == builds_.end()) it = builds_.emplace(build, std::make_unique<Build>(build)).first;
    current_ = it->second.get();
    current_->program.use();
    if (current_->frame != frame_) setFrameUniforms(*current_);
    const int chosen = static_cast<int>(features & 0xffu), lamps = static_cast<int>(lampCount(features));
    if (current_->chosen != chosen) glUniform1i(current_->featuresAt, current_->chosen = chosen);
    if (current_->lampCount != lamps) glUniform1i(current_->lampCountAt, current_->lampCount = lamps);
}

void MeshShader::setFrameUniforms(Build& b) {
    const FrameLighting& l = lighting_;
    b.frame = frame_;
    b.lamps.assign(1, -1);
    glUniformMatrix4fv(b.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj_));
    glUniform1i(b.texture, 0);
    glUniform3fv(b.toSun, 1, glm::value_ptr(l.toSun));
    glUniform3fv(b.sunColour, 1, glm::value_ptr(l.sunColour));
    glUniform3fv(b.ambientTop, 1, glm::value_ptr(l.ambientTop));
    glUniform3fv(b.ambientBottom, 1, glm::value_ptr(l.ambientBottom));
    glUniform3fv(b.eye, 1, glm::value_ptr(l.eye));
    glUniformMatrix4fv(b.worldToRoom, 1, GL_FALSE, glm::value_ptr(l.worldToRoom));
    glUniform3fv(b.roomHalf, 1, glm::value_ptr(l.roomHalfSize));
    glUniform1f(b.roomSunlight, l.roomSunlight);
    glUniform3fv(b.roomTop, 1, glm::value_ptr(l.roomAmbientTop));
    glUniform3fv(b.roomBottom, 1, glm::value_ptr(l.roomAmbientBottom));
    glUniform1f(b.cornerShade, l.cornerShade);
    glUniform1f(b.cornerFalloff, 1 / std::max(l.cornerReach, 1e-3f));
}

void MeshShader::setLamps(std::span<const LampUniform> lamps, std::span<const int> indices) {
    Build& b = *current_;
    const size_t count = std::min<size_t>(indices.size(), kMaxLamps);
    if (b.lamps.size() == count && std::equal(indices.begin(), indices.begin() + count, b.lamps.begin()))
        return;
    b.lamps.assign(indices.begin(), indices.begin() + count);
    Vec4 position[kMaxLamps], colour[kMaxLamps], direction[kMaxLamps];
    for (size_t i = 0; i < count; ++i) {
        const LampUniform& lamp = lamps[indices[i]];
        // The shader takes one over the range squared.
        position[i] = Vec4(Vec3(lamp.positionRange), 1 / (lamp.positionRange.w * lamp.positionRange.w));
        colour[i] = lamp.colourInner;
        direction[i] = lamp.directionOuter;
    }
    const auto n = static_cast<GLsizei>(count);
    if (n == 0) return;
    glUniform4fv(b.lampPosition, n, glm::value_ptr(position[0]));
    glUniform4fv(b.lampColour, n, glm::value_ptr(colour[0]));
    glUniform4fv(b.lampDirection, n, glm::value_ptr(direction[0]));
}

void MeshShader::setMesh(const MeshRenderer& mesh, const Mat4& model, bool textured, float edgeShade) {
    const Build& b = *current_;
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
    const Vec3 scale(glm::length(Vec3(model[0])), glm::length(Vec3(model[1])), glm::length(Vec3(model[2])));
    glUniformMatrix4fv(b.model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(b.normalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    glUniform3fv(b.scale, 1, glm::value_ptr(scale));
    glUniform1f(b.tileSize, textured ? std::max(mesh.tileSize, 0.0f) : 0.0f);
    glUniform4fv(b.colour, 1, glm::value_ptr(mesh.colour));
    glUniform3fv(b.emission, 1, glm::value_ptr(mesh.emission));
    glUniform1f(b.gloss, std::clamp(mesh.gloss, 0.0f, 1.0f));
    glUniform1f(b.edgeShade, edgeShade);
}

}  // namespace cardgame::client
