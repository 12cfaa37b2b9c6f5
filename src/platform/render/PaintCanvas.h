#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/TexturePainter.h"

namespace cardgame::paint {

// What the texture recipes share: a square canvas filled pixel by pixel, numbers and colours drawn
// from the name's hash, and noise that repeats across the canvas so a surface tiles without seams.

inline float hashUnit(uint64_t h, int salt) {
    h ^= static_cast<uint64_t>(salt) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// A saturated colour picked by the hash.
Vec3 hashColour(uint64_t h, int salt);

// Smooth value noise in 0..1 over `cells` x `cells` cells of the canvas, repeating at its edges.
float tileNoise(uint64_t h, float u, float v, int cells, int salt);
// The same with cells of their own count across u and down v: streaks, grain.
float tileNoise(uint64_t h, float u, float v, int cellsU, int cellsV, int salt);
// Noise of several octaves (each twice as fine and half as strong), repeating at the edges; 0..1.
float tileFbm(uint64_t h, float u, float v, int cells, int octaves, int salt);

// Distance from `u` to the nearest multiple of 1/count (a grid line), in units of the canvas.
inline float lineDistance(float u, float count) {
    const float f = u * count - std::floor(u * count);
    return std::min(f, 1 - f) / count;
}

inline float smooth(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

inline Vec4 rgb(const Vec3& c, float a = 1) {
    return {c, a};
}

class Canvas {
  public:
    explicit Canvas(int size) {
        pixels.width = pixels.height = size;
        pixels.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    }
    Pixels pixels;

    int size() const { return pixels.width; }
    // One pixel's width in canvas units, for edges that are soft over about a pixel.
    float pixel() const { return 1.0f / static_cast<float>(size()); }

    void set(int x, int y, const Vec4& c) {
        const size_t i = (static_cast<size_t>(y) * pixels.width + x) * 4;
        for (int k = 0; k < 4; ++k)
            pixels.rgba[i + k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    }

    // Calls fn(u, v) for every pixel, u and v in 0..1 from the top left, and stores its colour.
    template <class F>
    void fill(F fn) {
        const float n = static_cast<float>(size());
        for (int y = 0; y < size(); ++y)
            for (int x = 0; x < size(); ++x)
                set(x, y, fn((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n));
    }
};

}  // namespace cardgame::paint
