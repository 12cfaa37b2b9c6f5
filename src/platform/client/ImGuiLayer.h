#pragma once

#include <filesystem>

struct ImFont;
struct ImDrawList;
union SDL_Event;

namespace cardgame::client {

class Window;

// Dear ImGui over the window: the SDL2 and OpenGL3 backends and the game's TrueType font. Widgets are
// painted into its draw lists and rendered after the scene.
class ImGuiLayer {
  public:
    // The font the widgets are drawn in, from the DejaVu package.
    static constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    // Glyphs are rasterised this large and scaled down, so big titles stay sharp.
    static constexpr float kFontPixels = 48;

    explicit ImGuiLayer(Window& window);
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    // Keeps ImGui's view of the mouse and keyboard current; the game's input is fed separately.
    void processEvent(const SDL_Event& event);
    void beginFrame();
    void endFrame();

    ImFont* font() const { return font_; }
    // Where widgets and 3D text go: in front of the scene.
    ImDrawList* drawList() const;
    bool fontFromPackage() const { return fontFromPackage_; }
    // The GL texture holding the font's glyphs: their coverage, read as white with that alpha.
    unsigned int fontAtlas() const;

  private:
    void useCoverageAtlas();

    ImFont* font_ = nullptr;
    unsigned int atlasTexture_ = 0;
    bool fontFromPackage_ = false;
};

}  // namespace cardgame::client
