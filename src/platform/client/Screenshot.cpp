#include "platform/client/Screenshot.h"

#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/client/Gl.h"

namespace cardgame::client {

void writeScreenshot(const std::filesystem::path& file, int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> flipped(pixels.size());
    for (int y = 0; y < height; ++y)
        std::copy_n(pixels.data() + static_cast<size_t>(height - 1 - y) * row, row, flipped.data() + y * row);
    // The window's alpha is not what anyone sees.
    for (size_t i = 3; i < flipped.size(); i += 4) flipped[i] = 255;
    // The folder is the caller's to make: a mistyped path fails here instead of growing folders.
    if (!stbi_write_png(file.string().c_str(), width, height, 4, flipped.data(), static_cast<int>(row)))
        throw std::runtime_error("cannot write the screenshot " + file.string());
}

}  // namespace cardgame::client
