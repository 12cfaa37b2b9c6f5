#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace cardgame::testing {

// A screenshot read back: RGB, rows from the top.
struct Png {
    int width = 0, height = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, std::free};

    Vec3 at(Vec2 point) const;
    // The mean colour of the square of `radius` pixels about a point.
    Vec3 mean(Vec2 point, int radius) const;
    bool contains(Vec2 point) const {
        return point.x >= 0 && point.y >= 0 && point.x < static_cast<float>(width) &&
               point.y < static_cast<float>(height);
    }
};

enum class Display {
    Virtual,    // an X server of its own (xvfb-run), as the player's desktop would be
    Offscreen,  // SDL's offscreen driver, with no display at all, so it never races another test's X server
};

// Renders the scene at a build index the way a player's machine would, with Mesa's software OpenGL, for
// `frames` frames of the virtual clock, at 1280 x 720; writes `name`.png and .log into `dir` and reads
// the picture back. Checks the run's exit status.
Png renderScene(int scene, const std::filesystem::path& dir, const std::string& name, int frames,
                Display display);

}  // namespace cardgame::testing
