#pragma once

#include <map>
#include <memory>
#include <span>
#include <vector>

#include "platform/client/GlProgram.h"
#include "platform/core/Math.h"

namespace cardgame {
class MeshRenderer;
}

namespace cardgame::client {

// What lights the whole frame: the main light, the ambient light outdoors, and the room's inside.
struct FrameLighting {
    Vec3 toSun{0, 1, 0};
    Vec3 sunColour{0};
    Vec3 ambientTop{0.3f}, ambientBottom{0.2f};
    Vec3 eye{0};
    bool indoors = false;
    Mat4 worldToRoom{1};
    Vec3 roomHalfSize{0};
    float roomSunlight = 1;
    Vec3 roomAmbientTop{0.3f}, roomAmbientBottom{0.2f};
    float cornerShade = 0, cornerReach = 1;
};

// One lamp as the shader takes it.
struct LampUniform {
    Vec4 positionRange;   // world position, range
    Vec4 colourInner;     // colour times intensity, cosine of the cone's inner edge
    Vec4 directionOuter;  // where a spot shines, cosine of the cone's outer edge (below -1: all round)
};

// The lit mesh shader: per-pixel light from the main light and up to kMaxLamps lamps with smooth
// falloff, a hemisphere of ambient light, a room's corner darkening, box edges shaded a little so
// faces read apart, highlights for glossy surfaces, emission, and textures either stretched or tiled
// in metres. The lamp count and the cheap features are chosen per mesh by uniforms: a software
// rasteriser keeps megabytes of code and draw-state variants for every program it compiles, and one
// build per combination of features and lamp count made 29 of them in the store (some 25 MB). But it
// also runs every pixel through both sides of a branch on a uniform, so the texture read, the
// highlights and the spots' cones (those two once per lamp and pixel; the store has no spot lamps)
// are compiled in or out, as is the cut-out discard, which costs the early depth test. That makes
// four builds for the store's shop floor.
class MeshShader {
  public:
    static constexpr int kMaxLamps = 8;
    enum Feature : unsigned {
        kTextured = 1,
        kCutOut = 2,  // discards clear texels, which costs the early depth test
        kIndoors = 4,
        kGloss = 8,
        kEdges = 16,
        kSeeThrough = 32,
        kSpots = 64,  // some of the lamps are spots
    };
    // The features each build is compiled with or without; the others are uniforms.
    static constexpr unsigned kCompiledFeatures = kTextured | kCutOut | kGloss | kSpots;
    // The lamp count goes with the features, above their bits.
    static constexpr unsigned withLamps(unsigned features, int count) {
        return features | (static_cast<unsigned>(count) << 8);
    }
    static constexpr unsigned lampCount(unsigned features) { return features >> 8; }

    MeshShader();
    ~MeshShader();

    void beginFrame(const Mat4& viewProj, const FrameLighting& lighting);
    // Makes the build for these features current and chooses them.
    void use(unsigned features);
    // The lamps of the next meshes; `indices` say which of `lamps`, as many as `use` was given.
    void setLamps(std::span<const LampUniform> lamps, std::span<const int> indices);
    // Everything of one mesh but its texture binding.
    void setMesh(const MeshRenderer& mesh, const Mat4& model, bool textured, float edgeShade);
    // How many builds have been compiled so far.
    size_t builds() const { return builds_.size(); }

    // Shared with the outline's silhouettes, which draw the same shapes.
    static const char* vertexSource();

  private:
    struct Build;
    void setFrameUniforms(Build& build);

    std::map<unsigned, std::unique_ptr<Build>> builds_;
    Build* current_ = nullptr;
    Mat4 viewProj_{1};
    FrameLighting lighting_;
    uint64_t frame_ = 0;
};

}  // namespace cardgame::client
