/*
 * Paints a square RGBA picture from nothing but a name. paintTexture picks a recipe by words in
 * the lowercased name and passes nameHash of the name as given to recipes that vary by name. A
 * recipe fixes its colours first, then hands Canvas::fill a function from (u, v) to a colour, so
 * shapes are described in fractions of the picture and not in pixels. No random source or kept
 * state is involved, so the same name and size repeat the same pixels.
 */
#include "platform/render/TexturePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace cardgame {

namespace {

bool has(const std::string& lower, std::string_view word) {
    return lower.find(word) != std::string::npos;
}

// Mixes the hash with a salt so one name yields several separate values, in 0..1 with both ends
// possible. Only 24 bits are kept because a float holds every integer up to 0xffffff exactly.
// Changing a salt or constant repaints the pictures that depend on it.
float hashUnit(uint64_t h, int salt) {
    h ^= static_cast<uint64_t>(salt) * 0x9e3779b97f4a7c15ULL;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    return static_cast<float>(h & 0xffffff) / static_cast<float>(0xffffff);
}

// A saturated colour picked by the hash.
Vec3 hashColour(uint64_t h, int salt) {
    const float hue = hashUnit(h, salt) * 6;
    const float x = 1 - std::abs(std::fmod(hue, 2.0f) - 1);
    Vec3 c;
    // hashUnit can return exactly 1, which makes hue 6; the remainder folds that back to case 0.
    // Within a case x ramps one channel: hue 1.5 gives x = 0.5 and the colour {0.5, 1, 0}.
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

class Canvas {
  public:
    explicit Canvas(int size) {
        pixels.width = pixels.height = size;
        pixels.rgba.assign(static_cast<size_t>(size) * size * 4, 0);
    }
    Pixels pixels;

    int size() const { return pixels.width; }

    // Clamping comes before scaling, so a recipe may brighten past 1: 1.15 is stored as 255, and
    // 0.5 rounds to 128. x and y must lie inside the canvas.
    void set(int x, int y, const Vec4& c) {
        const size_t i = (static_cast<size_t>(y) * pixels.width + x) * 4;
        for (int k = 0; k < 4; ++k)
            pixels.rgba[i + k] = static_cast<uint8_t>(std::lround(std::clamp(c[k], 0.0f, 1.0f) * 255));
    }

    // Calls fn(u, v) for every pixel, u and v in 0..1 from the top left, and stores its colour.
    template <class F>
    void fill(F fn) {
        // Sampling at pixel centres keeps u and v off 0 and 1. At size 128 they run from 0.0039 to
        // 0.9961, so a cell index such as int(u * 4) stays within 0..3.
        const float n = static_cast<float>(size());
        for (int y = 0; y < size(); ++y)
            for (int x = 0; x < size(); ++x)
                set(x, y, fn((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n));
    }
};

Vec4 rgb(const Vec3& c, float a = 1) {
    return {c, a};
}

// Sky pictures: a vertical gradient from the zenith to the horizon, with stars at night and a glow near
// the horizon at sunrise and sunset.
void paintSky(Canvas& canvas, const std::string& lower, uint64_t h) {
    Vec3 top(0.26f, 0.52f, 0.90f), horizon(0.70f, 0.84f, 0.97f);
    Vec3 glow(0);
    bool stars = false;
    if (has(lower, "night")) {
        top = {0.02f, 0.03f, 0.10f};
        horizon = {0.08f, 0.10f, 0.24f};
        stars = true;
    } else if (has(lower, "sunrise")) {
        top = {0.32f, 0.42f, 0.70f};
        horizon = {0.98f, 0.70f, 0.45f};
        glow = {1.0f, 0.85f, 0.55f};
    } else if (has(lower, "sunset")) {
        top = {0.25f, 0.20f, 0.45f};
        horizon = {0.95f, 0.45f, 0.25f};
        glow = {1.0f, 0.55f, 0.30f};
    }
    canvas.fill([&](float u, float v) {
        Vec3 c = glm::mix(top, horizon, std::pow(v, 1.5f));
        if (glow != Vec3(0)) {
            // Doubling v flattens the glow into an ellipse around (0.5, 0.9). It fades out at d =
            // 0.4, which is 0.4 sideways but only 0.2 up or down.
            const float d = glm::length(Vec2(u - 0.5f, (v - 0.9f) * 2));
            c = glm::mix(c, glow, std::max(0.0f, 1 - d * 2.5f));
        }
        if (stars) {
            // Truncating to a 64 by 64 grid gives all pixels of a cell the same hash, so a star is
            // a solid square, 2 by 2 pixels at size 128. About 1.5% of cells pass the threshold
            // below.
            const uint64_t cell =
                h ^ (static_cast<uint64_t>(u * 64) * 131 + static_cast<uint64_t>(v * 64) * 7919);
            if (hashUnit(cell, 3) > 0.985f && v < 0.8f) c = Vec3(0.9f);
        }
        return rgb(c);
    });
}

void paintCoin(Canvas& canvas, uint64_t h) {
    const Vec3 gold = glm::mix(Vec3(0.95f, 0.78f, 0.20f), hashColour(h, 1), 0.15f);
    canvas.fill([&](float u, float v) {
        const float d = glm::length(Vec2(u - 0.5f, v - 0.5f));
        if (d > 0.48f) return Vec4(0);
        Vec3 c = d > 0.40f ? gold * 0.75f : gold;
        c *= 1.1f - 0.3f * (u + v) * 0.5f;  // lit from the top left
        return rgb(c);
    });
}

void paintNote(Canvas& canvas, uint64_t h) {
    const Vec3 paper = glm::mix(Vec3(0.55f, 0.78f, 0.50f), hashColour(h, 1), 0.25f);
    canvas.fill([&](float u, float v) {
        if (v < 0.22f || v > 0.78f) return Vec4(0);
        const bool border = u < 0.05f || u > 0.95f || v < 0.27f || v > 0.73f;
        const float d = glm::length(Vec2((u - 0.5f) * 2, v - 0.5f));
        Vec3 c = border ? paper * 0.7f : paper;
        if (d < 0.18f) c = paper * 0.55f;
        return rgb(c);
    });
}

void paintCard(Canvas& canvas, uint64_t h) {
    const Vec3 frame = hashColour(h, 1), art = hashColour(h, 2), accent = hashColour(h, 5);
    canvas.fill([&](float u, float v) {
        if (u < 0.12f || u > 0.88f) return Vec4(0);  // a card is taller than wide
        const float x = (u - 0.12f) / 0.76f;
        if (x < 0.05f || x > 0.95f || v < 0.03f || v > 0.97f) return rgb(frame * 0.6f);
        if (v > 0.08f && v < 0.55f && x > 0.1f && x < 0.9f) {
            // x is u stretched by 1 / 0.76, about 1.32, so scaling v by 1.4 keeps the emblem
            // nearly round: its radius is 0.167 of the picture across and 0.157 down.
            const float d = glm::length(Vec2(x - 0.5f, (v - 0.32f) * 1.4f));
            return rgb(d < 0.22f ? accent : art);
        }
        if (v > 0.62f && v < 0.9f && x > 0.1f && x < 0.9f)
            return rgb(std::fmod(v * 20, 1.0f) < 0.5f ? Vec3(0.92f) : Vec3(0.82f));
        return rgb(frame);
    });
}

void paintPack(Canvas& canvas, uint64_t h) {
    const Vec3 a = hashColour(h, 1), b = hashColour(h, 2);
    canvas.fill([&](float u, float v) {
        if (u < 0.1f || u > 0.9f) return Vec4(0);
        if (v < 0.06f || v > 0.94f) return rgb(Vec3(0.75f));  // crimped ends
        Vec3 c = glm::mix(a, b, v);
        // A slanted band whose centre climbs from v = 0.66 at the left edge (u = 0.1) to v = 0.34
        // at the right (u = 0.9).
        if (std::abs(v - 0.5f + (u - 0.5f) * 0.4f) < 0.06f) c = Vec3(0.95f);
        c *= 0.85f + 0.3f * std::sin(u * 12);  // foil sheen
        return rgb(c);
    });
}

void paintCardboard(Canvas& canvas, uint64_t h) {
    const Vec3 board = glm::mix(Vec3(0.72f, 0.55f, 0.35f), hashColour(h, 1), 0.08f);
    canvas.fill([&](float u, float v) {
        if (std::abs(u - 0.5f) < 0.08f) return rgb(Vec3(0.80f, 0.72f, 0.55f));  // tape
        return rgb(board * (0.95f + 0.05f * std::sin(v * 90)));
    });
}

// A round control: a soft-edged disc with a rim.
void paintDisc(Canvas& canvas) {
    canvas.fill([&](float u, float v) {
        const float d = glm::length(Vec2(u - 0.5f, v - 0.5f));
        // Alpha climbs from 0 at d = 0.48 to 1 at about 0.463, a ramp roughly two pixels wide at
        // size 128 that smooths the outline.
        const float alpha = std::clamp((0.48f - d) * 60, 0.0f, 1.0f);
        return Vec4(Vec3(d > 0.42f ? 0.85f : 1.0f), alpha);
    });
}

// A switch: a pill with its knob right and lit when on, left and grey when off.
void paintSwitch(Canvas& canvas, bool on) {
    const Vec3 track = on ? Vec3(0.25f, 0.75f, 0.35f) : Vec3(0.55f);
    canvas.fill([&](float u, float v) {
        const Vec2 p((u - 0.5f) * 2, (v - 0.5f) * 2);
        const float half = 0.5f;  // the pill's half height, in the same units
        // Horizontal distance past the pill's straight middle, which spans x = -0.5..0.5; it is 0
        // inside that span, so one length test covers both the flat sides and the round ends. At p
        // = (0.9, 0.3), dx is 0.4 and the length 0.5, right on the edge.
        const float dx = std::max(std::abs(p.x) - (1 - half), 0.0f);
        if (glm::length(Vec2(dx, p.y)) > half) return Vec4(0);
        const Vec2 knob(on ? 1 - half : half - 1, 0);
        if (glm::length(p - knob) < half * 0.8f) return rgb(Vec3(0.97f));
        return rgb(track);
    });
}

void paintWood(Canvas& canvas, uint64_t h) {
    const Vec3 base = glm::mix(Vec3(0.55f, 0.38f, 0.22f), hashColour(h, 1), 0.1f);
    canvas.fill([&](float u, float v) {
        const float plank = std::floor(v * 4);
        // The plank number is the salt, so each plank shifts its grain by its own amount and lines
        // do not run on across a seam. Salts from 10 up give the brightness below a separate
        // value.
        const float grain =
            std::sin((u + hashUnit(h, static_cast<int>(plank)) * 3) * 40 + std::sin(v * 30) * 2);
        Vec3 c = base * (0.85f + 0.1f * grain + 0.1f * hashUnit(h, 10 + static_cast<int>(plank)));
        if (std::fmod(v * 4, 1.0f) < 0.04f) c *= 0.6f;
        return rgb(c);
    });
}

void paintBrick(Canvas& canvas, uint64_t h) {
    const Vec3 brick = glm::mix(Vec3(0.65f, 0.28f, 0.20f), hashColour(h, 1), 0.1f),
               mortar(0.8f, 0.78f, 0.72f);
    canvas.fill([&](float u, float v) {
        const float row = std::floor(v * 8);
        // Odd rows shift by half a brick: in row 1, u = 0.1 gives 0.4 + 0.5 = 0.9. Both joints
        // come out equally thick, since 0.1 of a 1/8 row and 0.05 of a 1/4 brick are each 0.0125.
        const float x = std::fmod(u * 4 + (static_cast<int>(row) % 2) * 0.5f, 1.0f);
        const bool gap = std::fmod(v * 8, 1.0f) < 0.1f || x < 0.05f;
        return rgb(gap ? mortar : brick * (0.9f + 0.2f * hashUnit(h, static_cast<int>(row * 8 + u * 4))));
    });
}

void paintTile(Canvas& canvas, uint64_t h) {
    const Vec3 a = glm::mix(Vec3(0.85f), hashColour(h, 1), 0.2f), b = a * 0.8f;
    canvas.fill([&](float u, float v) {
        const int cx = static_cast<int>(u * 4), cy = static_cast<int>(v * 4);
        const bool grout = std::fmod(u * 4, 1.0f) < 0.04f || std::fmod(v * 4, 1.0f) < 0.04f;
        return rgb(grout ? Vec3(0.55f) : ((cx + cy) % 2 ? a : b));
    });
}

void paintPattern(Canvas& canvas, uint64_t h) {
    const Vec3 a = hashColour(h, 1), b = hashColour(h, 2);
    // Kind 0 is a checkerboard, 1 diagonal stripes and anything else dots. A hash value of exactly
    // 1 gives 3, which the final else also takes as dots.
    const int kind = static_cast<int>(hashUnit(h, 3) * 3);
    const float count = 2 + std::floor(hashUnit(h, 4) * 6);
    canvas.fill([&](float u, float v) {
        bool first;
        if (kind == 0)
            first = (static_cast<int>(u * count) + static_cast<int>(v * count)) % 2 == 0;
        else if (kind == 1)
            first = std::fmod((u + v) * count, 1.0f) < 0.5f;
        else
            first = glm::length(Vec2(std::fmod(u * count, 1.0f) - 0.5f, std::fmod(v * count, 1.0f) - 0.5f)) <
                    0.3f;
        return rgb(first ? a : b);
    });
}

}  // namespace

Vec4 Pixels::at(int x, int y) const {
    const size_t i = (static_cast<size_t>(y) * width + x) * 4;
    return Vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

uint64_t nameHash(std::string_view name) {
    uint64_t h = 0xcbf29ce484222325ULL;
    // Reading bytes as unsigned matters: a signed char above 127 would sign-extend and flip the
    // high bits of h as well.
    for (unsigned char c : name) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

Pixels paintTexture(std::string_view name, int size) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    // Hashes the original spelling, not the lowercased one, so "Wood" and "wood" share a recipe
    // but differ in colours.
    const uint64_t h = nameHash(name);
    Canvas canvas(std::max(size, 1));
    // The order settles names that contain several words. "skybox" must meet "sky" before "box",
    // and "cardboard" must be caught before "card", which it contains. "card_pack" becomes a card
    // because "card" comes before "pack". Put a new word ahead of any shorter word inside it.
    if (has(lower, "sky"))
        paintSky(canvas, lower, h);
    else if (has(lower, "coin"))
        paintCoin(canvas, h);
    else if (has(lower, "circle") || has(lower, "knob") || has(lower, "joystick"))
        paintDisc(canvas);
    else if (has(lower, "switch") || has(lower, "toggle"))
        paintSwitch(canvas, !has(lower, "off"));
    else if (has(lower, "note") || has(lower, "cash") || has(lower, "bill"))
        paintNote(canvas, h);
    else if (has(lower, "cardboard") || has(lower, "box"))
        paintCardboard(canvas, h);
    else if (has(lower, "card"))
        paintCard(canvas, h);
    else if (has(lower, "pack"))
        paintPack(canvas, h);
    else if (has(lower, "wood"))
        paintWood(canvas, h);
    else if (has(lower, "brick"))
        paintBrick(canvas, h);
    else if (has(lower, "tile") || has(lower, "floor"))
        paintTile(canvas, h);
    else
        paintPattern(canvas, h);
    // A member of a local is not moved implicitly on return, so without std::move the whole pixel
    // buffer would be copied.
    return std::move(canvas.pixels);
}

}  // namespace cardgame
