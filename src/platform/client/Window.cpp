#include "platform/client/Window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace cardgame::client {

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Window::Window(const WindowOptions& options) : exclusiveMode_(options.exclusiveMode) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start the video system (is there a display?)");
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // SDL can start with one of these drivers without an error, so the name has to be checked to
    // notice that nothing would be shown.
    if (!options.allowInvisible && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("there is no display to open a window on (SDL fell back to its \"" + driver +
                                 "\" video driver)");
    }
    // SDL uses these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot open a window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        fail("cannot make an OpenGL 3.3 core context");
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // A refused switch does not throw here; the window simply stays windowed.
    if (options.fullscreen) setFullscreen(true);
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::setFullscreen(bool on) {
    const Uint32 mode = !on ? 0 : exclusiveMode_ ? SDL_WINDOW_FULLSCREEN : SDL_WINDOW_FULLSCREEN_DESKTOP;
    // On failure the flag keeps its old value, so toggleFullscreen() tries the same change again.
    if (SDL_SetWindowFullscreen(window_, mode) == 0) fullscreen_ = on;
}

void Window::reshape(int aspectWidth, int aspectHeight) {
    // A zero aspectHeight would divide by zero below.
    if (fullscreen_ || aspectWidth <= 0 || aspectHeight <= 0) return;
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    // Integer division rounds down: at height 700, 16:9 gives 11200 / 9 = 1244.
    const int wanted = height * aspectWidth / aspectHeight;
    if (wanted != width) SDL_SetWindowSize(window_, wanted, height);
}

void Window::size(int& width, int& height) const {
    SDL_GetWindowSize(window_, &width, &height);
}

void Window::drawableSize(int& width, int& height) const {
    SDL_GL_GetDrawableSize(window_, &width, &height);
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

bool Window::vsync() const {
    return SDL_GL_GetSwapInterval() != 0;
}

int Window::refreshRate() const {
    constexpr int kUnknown = 60;
    SDL_DisplayMode mode{};
    if (SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return mode.refresh_rate;
    return kUnknown;
}

}  // namespace cardgame::client
