#include "platform/render/CardFaceTexture.h"

#include <array>
#include <cmath>

namespace cardgame::paint {

namespace {

constexpr float kPi = 3.14159265f;

struct Palette {
    Vec3 dark, mid, light;
};

// Fire, water, forest, storm, shadow, ice, earth, light.
constexpr std::array<Palette, kCardElements> kPalettes{{
    {{0.45f, 0.07f, 0.04f}, {0.86f, 0.28f, 0.08f}, {1.0f, 0.78f, 0.3f}},
    {{0.03f, 0.16f, 0.38f}, {0.1f, 0.45f, 0.82f}, {0.6f, 0.9f, 1.0f}},
    {{0.06f, 0.26f, 0.08f}, {0.24f, 0.6f, 0.2f}, {0.78f, 0.95f, 0.45f}},
    {{0.28f, 0.2f, 0.02f}, {0.85f, 0.7f, 0.1f}, {1.0f, 0.97f, 0.6f}},
    {{0.12f, 0.04f, 0.2f}, {0.42f, 0.18f, 0.62f}, {0.86f, 0.6f, 1.0f}},
    {{0.2f, 0.34f, 0.42f}, {0.55f, 0.8f, 0.9f}, {0.93f, 0.99f, 1.0f}},
    {{0.25f, 0.14f, 0.06f}, {0.58f, 0.38f, 0.2f}, {0.92f, 0.78f, 0.55f}},
    {{0.42f, 0.34f, 0.2f}, {0.95f, 0.86f, 0.6f}, {1.0f, 1.0f, 0.92f}},
}};

// The rim's metal by rarity: bronze, silver, gold.
constexpr std::array<Vec3, 3> kRims{{{0.62f, 0.4f, 0.22f}, {0.78f, 0.8f, 0.85f}, {0.98f, 0.8f, 0.3f}}};

// Whether the point (square units from the emblem's centre, y up) lies inside the emblem.
bool insideEmblem(int emblem, Vec2 p) {
    const float r = glm::length(p);
    const float a = std::atan2(p.y, p.x);
    switch (emblem) {
        case 0:  // sun
            return r < 0.085f || (r < 0.16f && std::cos(a * 12) > 0.55f);
        case 1:  // star
            return r < 0.17f * (0.45f + 0.55f * std::pow(std::abs(std::cos(2.5f * (a - kPi / 2))), 3.0f));
        case 2:  // gem
            return std::abs(p.x) / 0.12f + std::abs(p.y) / 0.17f < 1;
        case 3:  // crescent
            return r < 0.15f && glm::length(p - Vec2(0.065f, 0.04f)) > 0.125f;
        case 4:  // drop
            return glm::length(p + Vec2(0, 0.05f)) < 0.1f ||
                   (p.y > -0.05f && p.y < 0.17f && std::abs(p.x) < 0.1f * (0.17f - p.y) / 0.22f);
        case 5: {  // leaf, leaning
            const float c = std::cos(0.6f), s = std::sin(0.6f);
            const Vec2 q(c * p.x - s * p.y, s * p.x + c * p.y);
            return glm::length(q - Vec2(0.085f, 0)) < 0.165f && glm::length(q + Vec2(0.085f, 0)) < 0.165f;
        }
        case 6: {  // heart
            const Vec2 q = p / 0.13f + Vec2(0, 0.25f);
            const float k = q.x * q.x + q.y * q.y - 1;
            return k * k * k - q.x * q.x * q.y * q.y * q.y < 0;
        }
        case 7: {  // flame
            const float t = (p.y + 0.15f) / 0.34f;
            if (t < 0 || t > 1) return false;
            const float width = 0.13f * std::sqrt(t) * (1 - t) * 2.2f;
            return std::abs(p.x + 0.015f * std::sin(t * 9)) < width;
        }
        case 8:  // eye
            return (r > 0.1f && r < 0.15f) || r < 0.05f;
        case 9:  // peaks
            return std::abs(p.x) < 0.17f && p.y > -0.12f &&
                   (p.y < 0.14f - 1.5f * std::abs(p.x - 0.04f) || p.y < 0.04f - 1.2f * std::abs(p.x + 0.09f));
        default:  // shield
            return std::abs(p.x) < 0.13f && p.y < 0.13f &&
                   (p.y > -0.03f || std::abs(p.x) < 0.13f * (p.y + 0.17f) / 0.14f);
    }
}

float patternAt(int pattern, Vec2 p, uint64_t h) {
    const float r = glm::length(p), a = std::atan2(p.y, p.x);
    switch (pattern) {
        case 0:
            return 0.5f + 0.5f * std::cos(a * static_cast<float>(8 + 2 * static_cast<int>(hashUnit(h, 31) * 4)));
        case 1:
            return 0.5f + 0.5f * std::sin(r * 90);
        case 2:
            return std::fmod(std::abs(p.x + p.y) * 18, 1.0f) < 0.5f ? 1.0f : 0.0f;
        default: {
            const Vec2 cell = p * 22.0f - glm::floor(p * 22.0f) - Vec2(0.5f);
            return glm::length(cell) < 0.22f ? 1.0f : 0.0f;
        }
    }
}

Vec4 artAt(const CardFaceLook& look, const Palette& pal, uint64_t h, Vec2 p, float pixel) {
    // The emblem sits a little above the window's middle; y up.
    const float r = glm::length(p);
    Vec3 c = glm::mix(pal.mid, pal.dark, std::clamp(r / 0.3f, 0.0f, 1.0f));
    c = glm::mix(c, pal.light, 0.16f * patternAt(look.pattern, p, h));
    c = glm::mix(c, pal.light, 0.55f * std::pow(std::clamp(1 - r / 0.22f, 0.0f, 1.0f), 2.0f));  // glow
    if (insideEmblem(look.emblem, p)) {
        const bool rim = !insideEmblem(look.emblem, p * 1.12f) || !insideEmblem(look.emblem, p + Vec2(0, 3 * pixel));
        const Vec3 fill = glm::mix(pal.light, Vec3(1), std::clamp(p.y * 3 + 0.35f, 0.0f, 1.0f));
        return rgb(rim ? pal.dark * 0.6f : fill);
    }
    // Its shadow, down and to the right.
    if (insideEmblem(look.emblem, p + Vec2(-0.012f, 0.016f))) c *= 0.6f;
    return rgb(c);
}

// Distance outside the card's rounded rectangle (negative inside), from the picture's centre.
float outsideCard(Vec2 c) {
    constexpr float kHalfW = 0.36f, kHalfH = 0.49f, kCorner = 0.04f;
    const Vec2 q = glm::abs(c) - Vec2(kHalfW - kCorner, kHalfH - kCorner);
    return glm::length(glm::max(q, Vec2(0))) + std::min(std::max(q.x, q.y), 0.0f) - kCorner;
}

}  // namespace

// The words that name each element, in the palettes' order.
constexpr std::array<std::array<std::string_view, 5>, kCardElements> kElementWords{{
    {"ember", "cinder", "magma", "flame", "blaze"},
    {"tidal", "coral", "pearl", "wave", "reef"},
    {"grove", "thorn", "moss", "fern", "oak"},
    {"volt", "thunder", "storm", "spark", "bolt"},
    {"night", "gloom", "void", "dusk", "hex"},
    {"frost", "glacier", "snow", "ice", "rime"},
    {"dune", "stone", "canyon", "clay", "iron"},
    {"star", "sun", "dawn", "halo", "gleam"},
}};

void paintCardBack(Canvas& canvas, uint64_t h) {
    const Vec3 gold(0.98f, 0.8f, 0.32f), deep(0.05f, 0.08f, 0.3f), mid(0.12f, 0.2f, 0.55f);
    const float turn = hashUnit(h, 3) * 0.2f;
    canvas.fill([&](float u, float v) {
        const Vec2 c(u - 0.5f, v - 0.5f);
        const float outside = outsideCard(c);
        if (outside > 0) return Vec4(0);
        if (outside > -0.018f) return rgb(gold * (0.8f + 0.3f * std::sin((u + v) * 12)));
        if (outside > -0.03f) return rgb(deep * 0.6f);
        const float r = glm::length(c * Vec2(1.0f, 0.78f));
        if (r < 0.16f) {
            const float a = std::atan2(c.y, c.x) + turn;
            const bool star = r < 0.12f * (0.45f + 0.55f * std::pow(std::abs(std::cos(4 * a)), 4.0f));
            if (star) return rgb(glm::mix(gold, Vec3(1), 0.4f * (1 - r / 0.12f)));
            return rgb(r > 0.145f ? gold : glm::mix(mid, deep, r / 0.16f));
        }
        // The lattice: gold lines on two diagonals, the diamonds between shaded toward the rim.
        const float d1 = lineDistance(u + v, 9), d2 = lineDistance(u - v + 1, 9);
        if (std::min(d1, d2) < 0.006f) return rgb(gold * 0.85f);
        return rgb(glm::mix(mid, deep, std::clamp(glm::length(c) * 2.2f, 0.0f, 1.0f)));
    });
}

CardFaceLook cardFaceLook(std::string_view lower, uint64_t h) {
    CardFaceLook look;
    look.element = static_cast<int>(hashUnit(h, 11) * kCardElements) % kCardElements;
    for (int e = 0; e < kCardElements; ++e)
        for (std::string_view word : kElementWords[static_cast<size_t>(e)])
            if (lower.find(word) != std::string_view::npos) look.element = e;
    look.emblem = static_cast<int>(hashUnit(h, 12) * kCardEmblems) % kCardEmblems;
    look.pattern = static_cast<int>(hashUnit(h, 13) * 4) % 4;
    const float roll = hashUnit(h, 14);
    look.rarity = roll < 0.5f ? 1 : roll < 0.85f ? 2 : 3;
    return look;
}

void paintCardFace(Canvas& canvas, std::string_view lower, uint64_t h) {
    const CardFaceLook look = cardFaceLook(lower, h);
    const Palette& pal = kPalettes[static_cast<size_t>(look.element)];
    const Vec3 rim = kRims[static_cast<size_t>(look.rarity - 1)];
    const float px = canvas.pixel();
    constexpr float kHalfW = 0.36f, kHalfH = 0.49f;
    canvas.fill([&](float u, float v) {
        // Square units from the card's centre, y down as v.
        const Vec2 c(u - 0.5f, v - 0.5f);
        const float outside = outsideCard(c);
        if (outside > 0) return Vec4(0);
        const float x = (c.x + kHalfW) / (2 * kHalfW), y = (c.y + kHalfH) / (2 * kHalfH);  // 0..1 on the card
        if (outside > -0.016f) {
            const float shine = 0.75f + 0.35f * std::sin((x + y) * 9);
            return rgb(rim * shine * (outside > -2 * px ? 0.55f : 1.0f));
        }
        // The art window, framed in black.
        if (x > 0.07f && x < 0.93f && y > 0.14f && y < 0.6f) {
            if (x < 0.08f || x > 0.92f || y < 0.15f || y > 0.59f) return rgb(Vec3(0.05f));
            return artAt(look, pal, h, Vec2(c.x, -(c.y + 0.13f)), px);
        }
        // The title bar, with the cost gem at its right.
        if (x > 0.06f && x < 0.94f && y > 0.04f && y < 0.12f) {
            const float gem = glm::length(Vec2((x - 0.86f) * 0.72f, (y - 0.08f) * 0.98f));
            if (gem < 0.028f) return rgb(gem < 0.02f ? glm::mix(pal.light, pal.mid, gem / 0.02f) : rim);
            return rgb(glm::mix(Vec3(0.12f), pal.dark, 0.4f) * (y < 0.05f ? 1.4f : 1.0f));
        }
        // The rules box: parchment with lines of small print.
        if (x > 0.08f && x < 0.92f && y > 0.64f && y < 0.86f) {
            const float line = std::fmod((y - 0.67f) / 0.045f, 1.0f);
            // Below where the card's name is printed over it.
            const bool print = y > 0.785f && y < 0.85f && line < 0.3f && x > 0.13f &&
                               x < (y > 0.82f ? 0.6f : 0.87f) && std::fmod(x * 37, 1.0f) > 0.2f;
            return rgb(print ? Vec3(0.55f, 0.5f, 0.42f) : Vec3(0.95f, 0.91f, 0.8f));
        }
        // The attack (left) and defence (right) stones, and the rarity gems between them.
        const Vec2 foot(c.x, c.y - 0.42f);
        const float attack = glm::length(foot + Vec2(0.29f, 0)), defence = glm::length(foot - Vec2(0.29f, 0));
        if (attack < 0.05f) return rgb(attack < 0.04f ? Vec3(0.85f, 0.22f, 0.15f) : rim);
        if (defence < 0.05f) return rgb(defence < 0.04f ? Vec3(0.2f, 0.45f, 0.9f) : rim);
        for (int i = 0; i < look.rarity; ++i) {
            const float gx = (static_cast<float>(i) - (static_cast<float>(look.rarity) - 1) / 2) * 0.06f;
            if (std::abs(foot.x - gx) + std::abs(foot.y) < 0.022f) return rgb(rim * 1.1f);
        }
        // The frame: the element's colours, darker toward the foot, with a faint weave.
        const float weave = 0.5f + 0.5f * std::sin((x * 0.8f + y) * 60);
        return rgb(glm::mix(pal.mid, pal.dark, y * 0.8f) * (0.9f + 0.12f * weave));
    });
}

}  // namespace cardgame::paint
