#include "platform/client/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include <cstdio>

#include "platform/client/Window.h"

namespace cardgame::client {

ImGuiLayer::ImGuiLayer(Window& window) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ImGui's own is saved
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;

    // Latin with its extensions, punctuation and the currency signs prices are written with.
    ImFontGlyphRangesBuilder ranges;
    ranges.AddRanges(io.Fonts->GetGlyphRangesDefault());
    static constexpr ImWchar kExtra[] = {0x0100, 0x017F, 0x2000, 0x206F, 0x20A0, 0x20CF,
                                         0x2190, 0x21FF, 0x2600, 0x26FF, 0};
    ranges.AddRanges(kExtra);
    ImVector<ImWchar> glyphs;
    ranges.BuildRanges(&glyphs);
    ImFontConfig config;
    config.OversampleH = 2;
    config.OversampleV = 2;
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

    ImGui_ImplSDL2_InitForOpenGL(window.sdl(), window.glContext());
    ImGui_ImplOpenGL3_Init("#version 330 core");
    // Now rather than at the first frame: 3D text draws from the glyph atlas before ImGui's frame.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
}

ImGuiLayer::~ImGuiLayer() {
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
