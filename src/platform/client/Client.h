#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "platform/client/Window.h"

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

struct ClientOptions {
    WindowOptions window;
    // When set: render `frames` frames on the virtual clock (1/60 s each, so the picture does not depend
    // on the machine's speed), write the last one to this PNG file and quit.
    std::filesystem::path screenshot;
    int frames = 60;
    // Print at exit the frame-time median, 95th and 99th percentile, how long the first frame took to
    // appear after `launchedAt` (the start of main) and the resident memory.
    bool printFps = false;
    std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now();
    // Most frames a second. Unset: the display's refresh rate, by vsync where the driver honours it
    // and by sleeping where it does not. A number: by sleeping, without vsync; 0 leaves it free.
    std::optional<int> fps;
    // When set, a replay drives the frames: called before each frame, it queues the frame's input
    // (and sets the screen's size) and returns the frame's time step; the window's own input and focus
    // are ignored meanwhile. Once it returns nothing the player takes over.
    std::function<std::optional<double>()> replay;
    // Called before each frame of the game, after the window's events are in: whatever plays the
    // player's part by itself (the autoplay) queues its input here.
    std::function<void()> beforeFrame;
};

// Runs the application in a window until it is closed (or the screenshot is written). `begin` loads the
// first scene once the window and the client's input and audio are in place. Returns the exit code.
int runClient(Runtime& runtime, const ClientOptions& options, const std::function<void(Runtime&)>& begin);

}  // namespace cardgame::client
