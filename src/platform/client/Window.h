#pragma once

#include <string>

struct SDL_Window;

namespace cardgame::client {

struct WindowOptions {
    std::string title = "cardgame";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // With fullscreen: change the display to width x height instead of covering the desktop.
    bool exclusiveMode = false;
    bool vsync = true;
    // A window nobody can see (SDL's offscreen driver, when there is no display) is refused unless
    // it is only rendered for a screenshot.
    bool allowInvisible = false;
};

// The SDL window and its OpenGL 3.3 core context.
class Window {
  public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* sdl() const { return window_; }
    void* glContext() const { return context_; }

    bool fullscreen() const { return fullscreen_; }
    void setFullscreen(bool on);
    void toggleFullscreen() { setFullscreen(!fullscreen_); }

    // Reshapes a windowed window to width:height, keeping its height; fullscreen keeps the display's
    // shape and the game draws into the largest rectangle of that shape.
    void reshape(int aspectWidth, int aspectHeight);

    // Window size in points and drawable size in pixels (they differ on high-density displays).
    void size(int& width, int& height) const;
    void drawableSize(int& width, int& height) const;
    void swap();

    // Whether the swap was set to wait for the display (the driver may still not honour it).
    bool vsync() const;
    // The refresh rate of the display the window is on, in Hz; 60 when the display does not say.
    int refreshRate() const;

  private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool fullscreen_ = false;
    bool exclusiveMode_ = false;
};

}  // namespace cardgame::client
