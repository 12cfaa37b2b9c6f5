#pragma once

#include <filesystem>

namespace cardgame::client {

// Writes what the current OpenGL framebuffer shows (width x height pixels from the bottom left) to a PNG
// file, top row first. Throws when the file cannot be written.
void writeScreenshot(const std::filesystem::path& file, int width, int height);

}  // namespace cardgame::client
