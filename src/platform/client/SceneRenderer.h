#pragma once

#include <array>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "platform/client/CameraView.h"
#include "platform/client/GlMesh.h"
#include "platform/client/GlProgram.h"
#include "platform/client/MeshShader.h"
#include "platform/client/Text3DRenderer.h"
#include "platform/client/TextureCache.h"
#include "platform/client/Viewport.h"
#include "platform/render/NearestLights.h"

namespace cardgame {
class GameObject;
class Light;
class MeshRenderer;
class Runtime;
}  // namespace cardgame

namespace cardgame::client {

// Draws the scene the game describes: every drawn mesh in view lit by the main light, the lamps near it
// and the ambient light (a room's own inside its interior), the solid ones nearest first, then the sky
// where they left it showing, then the see-through meshes; the 3D text labels, and the outline
// highlights as coloured silhouettes. Small round shapes far away are drawn with fewer corners.
class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void render(const Runtime& runtime, const CameraView& camera, const Viewport& viewport);

    // What the last frame asked of the graphics driver: draw calls and triangles, the sky's, the
    // meshes' and the outlines' (the 3D text and the widgets not counted).
    struct Counts {
        int drawCalls = 0;
        int triangles = 0;
    };
    Counts lastFrame() const { return counts_; }

    // Pictures painted from names, shared with the widgets.
    TextureCache& textures() { return textures_; }
    // 3D text labels are drawn (after the meshes, before the outlines) once the font is known.
    void useFont(const ImFont& font, GLuint atlas) {
        text3d_ = std::make_unique<Text3DRenderer>(font, atlas);
    }

    // What a sky-less scene clears to.
    static constexpr Vec4 kBackground{0.09f, 0.10f, 0.13f, 1};
    // Outline widths are in pixels at this window height and scale with it.
    static constexpr float kReferenceHeight = 720;
    static constexpr int kMaxOutlinePixels = 16;

    // How many lamps light one mesh: the nearest that reach it.
    static constexpr int kLampsPerMesh = MeshShader::kMaxLamps;
    // How much a box's faces darken at their edges.
    static constexpr float kEdgeShade = 0.22f;

    // Corners around a round shape, finest first. A coarser one is drawn where the corners cut into
    // its outline by at most kDetailError pixels: with n corners the outline of a round shape of
    // radius r pixels lies within r (1 - cos(pi / n)) of the true circle.
    static constexpr std::array<int, 3> kDetail{32, 16, 8};
    static constexpr float kDetailError = 0.6f;

  private:
    enum class Pass { Solid, CutOut, SeeThrough };
    struct Item {
        const MeshRenderer* mesh = nullptr;
        const GlMesh* shape = nullptr;  // at the detail it is drawn with
        Mat4 model{1};
        Vec4 outlineColour{0};
        float outlineWidth = 0;  // 0 when not outlined
        float depth = 0;
        Pass pass = Pass::Solid;
        GLuint texture = 0;                 // 0 for none
        int lampsBegin = 0, lampCount = 0;  // in lampChoice_
        bool spots = false;                 // whether any of its lamps is a spot
        bool inView = true;                 // whether its box reaches into the view at all
        Vec3 boundsMin{0}, boundsMax{0};    // in the world
    };

    void collect(const Runtime& runtime, const CameraView& camera, const Mat4& viewProj, const Viewport& viewport);
    void addItem(const GameObject& object, const MeshRenderer& mesh, const CameraView& camera,
                 const Mat4& viewProj, const Viewport& viewport);
    const GlMesh& shape(MeshShape shape, int detail = 0) const {
        return *meshes_[static_cast<int>(shape)][static_cast<size_t>(detail)];
    }
    void draw(const GlMesh& mesh);
    void addLamp(const Light& light);
    void chooseLamps(Item& item, const Vec3& eye);
    void drawSky(const Runtime& runtime, const CameraView& camera);
    // The solid and cut-out meshes, the sky behind them, then the see-through meshes.
    void drawMeshes(const Runtime& runtime, const CameraView& camera, const Mat4& viewProj);
    void drawItems(std::span<const Item* const> items, bool seeThrough);
    void drawOutlines(const Mat4& viewProj, const Viewport& viewport);
    void ensureOutlineTargets(int width, int height);

    // Per shape and detail; a shape that is not round has only the first.
    std::array<std::array<std::unique_ptr<GlMesh>, kDetail.size()>, 6> meshes_;
    Counts counts_;
    MeshShader meshShader_;
    GlProgram skyProgram_, maskProgram_, spreadProgram_, outlineProgram_;
    TextureCache textures_;
    GLuint emptyVao_ = 0;
    GLuint tiledSampler_ = 0;  // repeats both ways, for textures tiled in metres
    FrameLighting lighting_;
    std::vector<LampUniform> lamps_;
    std::vector<LampReach> lampReach_;
    std::vector<int> lampChoice_;
    std::vector<const Item*> order_;
    std::vector<std::pair<const Item*, int>> outlined_;  // with their widths in pixels
    GLuint maskTexture_ = 0, maskFbo_ = 0, spreadTexture_ = 0, spreadFbo_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<Item> items_;
    std::unique_ptr<Text3DRenderer> text3d_;
};

}  // namespace cardgame::client
