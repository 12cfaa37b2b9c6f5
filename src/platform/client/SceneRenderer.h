#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/client/CameraView.h"
#include "platform/client/GlMesh.h"
#include "platform/client/GlProgram.h"
#include "platform/client/Text3DRenderer.h"
#include "platform/client/TextureCache.h"
#include "platform/client/Viewport.h"

namespace cardgame {
class Runtime;
class MeshRenderer;
}  // namespace cardgame

namespace cardgame::client {

// Draws the scene the game describes: the sky, every drawn mesh lit by the main light, and the outline
// highlights as coloured silhouettes.
class SceneRenderer {
  public:
    SceneRenderer();
    ~SceneRenderer();
    SceneRenderer(const SceneRenderer&) = delete;
    SceneRenderer& operator=(const SceneRenderer&) = delete;

    void render(const Runtime& runtime, const CameraView& camera, const Viewport& viewport);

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

  private:
    struct Item {
        const MeshRenderer* mesh;
        Mat4 model;
        Vec4 outlineColour;
        float outlineWidth;  // 0 when not outlined
        float depth;
    };

    void collect(const Runtime& runtime, const Mat4& view);
    void drawSky(const Runtime& runtime, const CameraView& camera);
    void drawMeshes(const Runtime& runtime, const Mat4& viewProj);
    void drawOutlines(const Mat4& viewProj, const Viewport& viewport);
    void ensureOutlineTargets(int width, int height);

    // The passes that draw the outlines: silhouettes, spread along rows, then along columns.
    struct OutlinePrograms {
        GlProgram mask, spread, outline;
    };

    std::array<std::unique_ptr<GlMesh>, 6> meshes_;
    GlProgram meshProgram_, skyProgram_;
    std::unique_ptr<OutlinePrograms> outlinePrograms_;
    TextureCache textures_;
    GLuint emptyVao_ = 0;
    GLuint maskTexture_ = 0, maskFbo_ = 0, spreadTexture_ = 0, spreadFbo_ = 0;
    int targetWidth_ = 0, targetHeight_ = 0;
    std::vector<Item> items_;
    std::unique_ptr<Text3DRenderer> text3d_;
};

}  // namespace cardgame::client
