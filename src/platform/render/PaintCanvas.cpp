#include "platform/render/PaintCanvas.h"

namespace cardgame::paint {

Vec3 hashColour(uint64_t h, int salt) {
    const float hue = hashUnit(h, salt) * 6;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    Vec3 c;
    switch (static_cast<int>(hue) % 6) {
        case 0:
            c = {1, x, 0};
            break;
        case 1:
            c = {x, 1, 0};
            break;
        case 2:
            c = {0, 1, x};
            break;
        case 3:
            c = {0, x, 1};
            break;
        case 4:
            c = {x, 0, 1};
            break;
        default:
            c = {1, 0, x};
            break;
    }
    return 0.25f + 0.65f * c;
}

float tileNoise(uint64_t h, float u, float v, int cells, int salt) {
    return tileNoise(h, u, v, cells, cells, salt);
}

float tileNoise(uint64_t h, float u, float v, int cellsU, int cellsV, int salt) {
    const float x = u * static_cast<float>(cellsU), y = v * static_cast<float>(cellsV);
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    // The four corners' cells, wrapped into the canvas; textures paint this for every pixel, so each
    // wraps once and each corner is hashed once.
    const int i0 = ((static_cast<int>(std::floor(x)) % cellsU) + cellsU) % cellsU;
    const int j0 = ((static_cast<int>(std::floor(y)) % cellsV) + cellsV) % cellsV;
    const int i1 = i0 + 1 == cellsU ? 0 : i0 + 1, j1 = j0 + 1 == cellsV ? 0 : j0 + 1;
    auto corner = [&](int i, int j) {
        const uint64_t cell = h ^ (static_cast<uint64_t>(i) * 0x9e3779b97f4a7c15ULL) ^
                              (static_cast<uint64_t>(j) * 0xc2b2ae3d27d4eb4fULL);
        return hashUnit(cell, salt);
    };
    const float c00 = corner(i0, j0), c10 = corner(i1, j0), c01 = corner(i0, j1), c11 = corner(i1, j1);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float top = c00 + (c10 - c00) * sx;
    const float bottom = c01 + (c11 - c01) * sx;
    return top + (bottom - top) * sy;
}

float tileFbm(uint64_t h, float u, float v, int cells, int octaves, int salt) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int k = 0; k < octaves; ++k) {
        sum += amplitude * tileNoise(h, u, v, cells << k, salt + k);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

}  // namespace cardgame::paint
