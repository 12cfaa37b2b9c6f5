#include "platform/client/Screenshot.h"

#include <png.h>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/client/Gl.h"

namespace cardgame::client {

namespace {

// Rows read back from GL at a time: the picture is never held whole, in any form.
constexpr int kStripRows = 32;

void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    std::longjmp(png_jmpbuf(png), 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// libpng reports errors by a long jump, so nothing here has a destructor to skip.
bool writeRows(std::FILE* out, int width, int height, uint8_t* strip, std::string* error) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, error, onPngError, onPngWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, out);
    // Red, green and blue only: the window's alpha is not what anyone sees.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    const size_t row = static_cast<size_t>(width) * 3;
    for (int top = 0; top < height; top += kStripRows) {
        const int rows = std::min(kStripRows, height - top);
        // GL counts rows from the bottom; the file wants the top row first.
        glReadPixels(0, height - top - rows, width, rows, GL_RGB, GL_UNSIGNED_BYTE, strip);
        for (int r = rows - 1; r >= 0; --r) png_write_row(png, strip + static_cast<size_t>(r) * row);
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

void writeScreenshot(const std::filesystem::path& file, int width, int height) {
    // The folder is the caller's to make: a mistyped path fails here instead of growing folders.
    std::FILE* out = std::fopen(file.c_str(), "wb");
    if (!out)
        throw std::runtime_error("cannot write the screenshot " + file.string() + " (" +
                                 std::strerror(errno) + ")");
    std::vector<uint8_t> strip(static_cast<size_t>(width) * 3 * kStripRows);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    std::string error = "out of memory";
    const bool written = writeRows(out, width, height, strip.data(), &error);
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        std::error_code ignored;
        std::filesystem::remove(file, ignored);
        throw std::runtime_error("cannot write the screenshot " + file.string() + " (" +
                                 (written ? std::string(std::strerror(errno)) : error) + ")");
    }
}

}  // namespace cardgame::client
