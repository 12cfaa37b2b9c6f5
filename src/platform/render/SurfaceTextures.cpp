#include "platform/render/SurfaceTextures.h"

#include <numbers>

namespace cardgame::paint {

namespace {

constexpr float kTau = 2 * std::numbers::pi_v<float>;

// Index of the band `x` (0..1) falls in when the canvas is cut into `count` bands.
int band(float x, int count) {
    return std::clamp(static_cast<int>(std::floor(x * static_cast<float>(count))), 0, count - 1);
}

// Grain that runs along u: lines across v, bent by noise, repeating at the edges.
float grain(uint64_t h, float u, float v, int linesPerCanvas, int salt) {
    const float warp = tileNoise(h, u, v, 4, salt) * 1.5f + tileNoise(h, u, v, 16, salt + 1) * 0.3f;
    return 0.5f + 0.5f * std::sin(kTau * (v * static_cast<float>(linesPerCanvas) + warp));
}

}  // namespace

// Boards running along u. A floor has eight rows of boards a repeat, each cut into two boards at
// staggered joints; plain wood (a shelf, a crate) has four long boards.
void paintPlanks(Canvas& canvas, uint64_t h, bool floor) {
    const int rows = floor ? 8 : 4;
    const Vec3 base = glm::mix(Vec3(0.62f, 0.46f, 0.32f), hashColour(h, 1), 0.03f);
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        const int row = band(v, rows);
        // The two joints of a row, half a repeat apart, at a place of their own.
        const float offset = hashUnit(h, 20 + row);
        const float along = u - offset - std::floor(u - offset);
        const int board = row * 2 + (along < 0.5f ? 0 : 1);
        const float tone =
            floor ? 0.86f + 0.2f * hashUnit(h, 40 + board) : 0.9f + 0.14f * hashUnit(h, 40 + row);
        const float lines = grain(h, u, v, rows * 6, 3 + board % 3);
        const float fibre = tileNoise(h, u, v, 64, 7);
        Vec3 c = base * tone * (0.9f + 0.1f * lines) * (0.96f + 0.06f * fibre);
        // Gaps between boards: dark, with a soft shoulder either side.
        float gap = lineDistance(v, static_cast<float>(rows));
        if (floor) gap = std::min(gap, lineDistance(along, 2));
        c *= 0.5f + 0.5f * smooth(0.4f * px, 2.0f * px, gap);
        return rgb(c);
    });
}

// Four bricks a row, eight rows a repeat, every other row shifted by half a brick; mortar between.
void paintBrick(Canvas& canvas, uint64_t h) {
    const Vec3 brick = glm::mix(Vec3(0.65f, 0.28f, 0.20f), hashColour(h, 1), 0.1f),
               mortar(0.8f, 0.78f, 0.72f);
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        const int row = band(v, 8);
        const float shifted = u * 4 + (row % 2) * 0.5f;
        const int index = (static_cast<int>(std::floor(shifted)) % 4 + 4) % 4;
        const float x = shifted - std::floor(shifted);
        // Distance to the mortar's middle, in canvas units: a brick is 1/4 long and 1/8 high.
        const float gap = std::min(lineDistance(v, 8), std::min(x, 1 - x) / 4);
        const float mortarMix = 1 - smooth(0.006f - 0.5f * px, 0.006f + 0.5f * px, gap);
        const Vec3 face = brick * (0.88f + 0.22f * hashUnit(h, row * 8 + index)) *
                          (0.9f + 0.15f * tileNoise(h, u, v, 32, 5));
        return rgb(glm::mix(face, mortar * (0.92f + 0.08f * tileNoise(h, u, v, 64, 6)), mortarMix));
    });
}

// One square tile a repeat (two by two in a checker of two tones), glazed and slightly bevelled, in
// grout.
void paintTiles(Canvas& canvas, uint64_t h, bool checker) {
    const Vec3 glaze = glm::mix(Vec3(0.93f, 0.92f, 0.90f), hashColour(h, 1), 0.02f);
    const Vec3 dark = glaze * Vec3(0.42f, 0.42f, 0.44f);
    const Vec3 grout(0.60f, 0.59f, 0.57f);
    const float px = canvas.pixel();
    const float count = checker ? 2 : 1;
    canvas.fill([&](float u, float v) {
        const bool second = checker && (band(u, 2) + band(v, 2)) % 2 == 1;
        Vec3 c = second ? dark : glaze;
        c *= 0.97f + 0.05f * tileFbm(h, u, v, 8, 3, 2);
        // The bevel: lit along the top and left edges, shaded along the bottom and right.
        const float fu = u * count - std::floor(u * count), fv = v * count - std::floor(v * count);
        const float bevel = 0.035f;
        if (fu < bevel || fv < bevel) c *= 1.05f;
        if (fu > 1 - bevel || fv > 1 - bevel) c *= 0.9f;
        const float edge = std::min(lineDistance(u, count), lineDistance(v, count)) * count;
        return rgb(glm::mix(grout, c, smooth(0.012f, 0.012f + 1.5f * px * count, edge)));
    });
}

// Emulsion on plaster: near white, with the faint clouding and stipple a roller leaves.
void paintPaint(Canvas& canvas, uint64_t h) {
    const Vec3 white = glm::mix(Vec3(0.94f), hashColour(h, 1), 0.03f);
    canvas.fill([&](float u, float v) {
        const float cloud = tileFbm(h, u, v, 3, 3, 1);
        const float stipple = tileNoise(h, u, v, 96, 9);
        return rgb(white * (0.955f + 0.05f * cloud + 0.03f * stipple));
    });
}

// One suspended ceiling panel a repeat: a speckled mineral board in a white metal grid.
void paintCeiling(Canvas& canvas, uint64_t h) {
    const Vec3 board(0.90f, 0.90f, 0.88f), bar(0.97f, 0.97f, 0.96f);
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        const float edge = std::min(lineDistance(u, 1), lineDistance(v, 1));
        if (edge < 0.025f) return rgb(bar);
        Vec3 c = board * (0.96f + 0.05f * tileFbm(h, u, v, 8, 2, 1));
        // Pits in the board: a few of the cells of a fine grid.
        const int cx = band(u, 48), cy = band(v, 48);
        const uint64_t cell = h ^ (static_cast<uint64_t>(cx) * 131 + static_cast<uint64_t>(cy) * 7919);
        if (hashUnit(cell, 4) > 0.72f) {
            const Vec2 centre((cx + 0.25f + 0.5f * hashUnit(cell, 5)) / 48,
                              (cy + 0.25f + 0.5f * hashUnit(cell, 6)) / 48);
            if (glm::length(Vec2(u, v) - centre) < 0.0045f) c *= 0.72f;
        }
        // The board sits a little back from the grid: a shadow along its edge.
        c *= 0.8f + 0.2f * smooth(0.025f, 0.025f + 4 * px, edge);
        return rgb(c);
    });
}

// Concrete paving: two by two slabs a repeat, each its own tone, in dark joints.
void paintPavement(Canvas& canvas, uint64_t h) {
    const Vec3 stone = glm::mix(Vec3(0.66f, 0.65f, 0.62f), hashColour(h, 1), 0.05f);
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        const int slab = band(u, 2) + 2 * band(v, 2);
        Vec3 c = stone * (0.92f + 0.12f * hashUnit(h, 30 + slab));
        c *= 0.86f + 0.18f * tileFbm(h, u, v, 8, 4, 2);
        if (hashUnit(h ^ static_cast<uint64_t>(band(u, 128) * 977 + band(v, 128) * 31), 8) > 0.93f)
            c *= 0.85f;
        const float joint = std::min(lineDistance(u, 2), lineDistance(v, 2)) * 2;
        return rgb(c * (0.5f + 0.5f * smooth(0.008f, 0.008f + 3 * px * 2, joint)));
    });
}

// Road surface: dark grey, fine grained, with light stones in it.
void paintAsphalt(Canvas& canvas, uint64_t h) {
    const Vec3 tar(0.27f, 0.27f, 0.28f);
    canvas.fill([&](float u, float v) {
        Vec3 c =
            tar * (0.85f + 0.2f * tileFbm(h, u, v, 4, 3, 1)) * (0.9f + 0.2f * tileNoise(h, u, v, 128, 3));
        const uint64_t cell = h ^ static_cast<uint64_t>(band(u, 96) * 977 + band(v, 96) * 31);
        if (hashUnit(cell, 4) > 0.9f) c = glm::mix(c, Vec3(0.55f), 0.5f);
        return rgb(c);
    });
}

// Brushed metal: light grey with fine streaks along u.
void paintMetal(Canvas& canvas, uint64_t h) {
    const Vec3 steel = glm::mix(Vec3(0.78f, 0.79f, 0.80f), hashColour(h, 1), 0.03f);
    canvas.fill([&](float u, float v) {
        const float streak = tileNoise(h, u, v, 4, 128, 1) * 0.6f + tileNoise(h, u, v, 2, 32, 2) * 0.4f;
        return rgb(steel * (0.9f + 0.14f * streak + 0.03f * tileNoise(h, u, v, 16, 3)));
    });
}

// A building's front across the street: one window bay a repeat (a storey high), rendered wall
// around a framed window with a sill.
void paintFacade(Canvas& canvas, uint64_t h) {
    const Vec3 wall = glm::mix(Vec3(0.86f, 0.80f, 0.70f), hashColour(h, 1), 0.25f);
    const Vec3 frame(0.93f, 0.93f, 0.90f), glass(0.20f, 0.27f, 0.34f);
    canvas.fill([&](float u, float v) {
        const Vec3 render = wall * (0.92f + 0.1f * tileFbm(h, u, v, 8, 3, 2));
        const float left = 0.22f, right = 0.78f, top = 0.18f, bottom = 0.72f, border = 0.03f;
        if (v > bottom && v < bottom + 0.04f && u > left - 0.03f && u < right + 0.03f)
            return rgb(frame * 0.9f);
        if (u < left || u > right || v < top || v > bottom) return rgb(render);
        if (u < left + border || u > right - border || v < top + border || v > bottom - border ||
            std::abs(u - 0.5f) < border * 0.5f)
            return rgb(frame);
        // The sky's reflection, brighter toward the top, with one diagonal sheen.
        Vec3 c = glass * (1.3f - 0.6f * (v - top) / (bottom - top));
        if (std::abs((u - left) - (v - top) * 0.8f - 0.12f) < 0.05f) c += Vec3(0.12f);
        return rgb(c);
    });
}

// A street bin's body, around a cylinder: ribbed sides, a rim at the top, a darker foot.
void paintBin(Canvas& canvas, uint64_t h) {
    const Vec3 body = glm::mix(Vec3(0.80f), hashColour(h, 1), 0.05f);
    canvas.fill([&](float u, float v) {
        if (v < 0.08f) return rgb(body * (v < 0.02f ? 0.8f : 1.1f));
        if (v > 0.93f) return rgb(body * 0.55f);
        const float rib = 0.5f + 0.5f * std::cos(kTau * u * 24);
        Vec3 c = body * (0.78f + 0.22f * rib) * (0.95f + 0.08f * tileNoise(h, u, v, 16, 2));
        if (v > 0.08f && v < 0.11f) c *= 0.7f;  // under the rim
        return rgb(c);
    });
}

}  // namespace cardgame::paint
