#include "platform/client/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdio>

#include "platform/client/Gl.h"
#include "platform/client/Window.h"

namespace cardgame::client {

ImGuiLayer::ImGuiLayer(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

    ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Now rather than at the first frame: 3D text draws from the glyph atlas before ImGui's frame. The
    // backend makes a font texture of its own with its objects, four bytes a pixel plus a copy of that
    // in memory; made while the atlas holds only ImGui's small built-in font, that costs little, and
    // the game's font goes into a texture of one byte a pixel below.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    io.Fonts->Clear();

    // Latin with its extensions, punctuation, the currency signs prices are written with and arrows.
    // Pictures (coins, stars, suits) are sprites, not glyphs: the symbol blocks would double the atlas.
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
    static constexpr ImWchar kExtra[] = {0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF, 0x2190, 0x21FF, 0};
    ranges.AddRanges(kExtra);
    ImVector<ImWchar> glyphs;
    ranges.BuildRanges(&glyphs);
    // Glyphs are drawn at or below the size they are rasterised at, so oversampling them would only
    // make the atlas four times larger.
    ImFontConfig config;
    config.OversampleH = 1;
    config.OversampleV = 1;
    if (std::FILE* probe = std::fopen(kFontFile, "rb")) {
        std::fclose(probe);
        font_ = io.Fonts->AddFontFromFileTTF(kFontFile, kFontPixels, &config, glyphs.Data);
        fontFromPackage_ = font_ != nullptr;
    }
    if (!font_) {
        std::fprintf(stderr, "cardgame: %s is missing (install fonts-dejavu-core); using a built-in font\n",
                     kFontFile);
        font_ = io.Fonts->AddFontDefault();
    }
    io.Fonts->Build();  // the glyph list must outlive the build, which it does only until here
    useCoverageAtlas();
}

// The glyphs' coverage, one byte a pixel, read as white with that alpha: what the backend's own
// texture holds in four. ImGui's copies go once it is on the GPU.
void ImGuiLayer::useCoverageAtlas() {
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    glGenTextures(1, &atlasTexture_);
    glBindTexture(GL_TEXTURE_2D, atlasTexture_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint swizzle[4] = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
    glTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_RGBA, swizzle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, coverage);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
    atlas.SetTexID(reinterpret_cast<ImTextureID>(static_cast<intptr_t>(atlasTexture_)));
    // The pixels, and the font file and settings the atlas was built from: it is not built again.
    atlas.ClearTexData();
    atlas.ClearInputData();
}

ImGuiLayer::~ImGuiLayer() {
    glDeleteTextures(1, &atlasTexture_);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
}

void ImGuiLayer::processEvent(const SDL_Event& event) {
    ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiLayer::beginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::endFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

ImDrawList* ImGuiLayer::drawList() const {
    return ImGui::GetForegroundDrawList();
}

unsigned int ImGuiLayer::fontAtlas() const {
    return static_cast<unsigned int>(reinterpret_cast<intptr_t>(ImGui::GetIO().Fonts->TexID));
}

}  // namespace cardgame::client
