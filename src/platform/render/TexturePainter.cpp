#include "platform/render/TexturePainter.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <initializer_list>
#include <string>

#include "platform/render/CardFaceTexture.h"
#include "platform/render/PaintCanvas.h"
#include "platform/render/SurfaceTextures.h"

namespace cardgame {

using namespace paint;

namespace {

bool has(const std::string& lower, std::string_view word) {
    return lower.find(word) != std::string::npos;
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

// A card pack's wrapper, to the edges of the picture: crimped silver seals at both ends, bright foil
// between them with a sheen across it, the set's logo band near the top and a burst of art below.
void paintPack(Canvas& canvas, uint64_t h) {
    const Vec3 a = hashColour(h, 1), b = hashColour(h, 2), accent = hashColour(h, 5);
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        if (v < 0.07f || v > 0.93f) {
            const float crimp = 0.5f + 0.5f * std::sin(u * 2 * 3.14159265f * 28);
            return rgb(Vec3(0.62f + 0.3f * crimp) * (v < 0.015f || v > 0.985f ? 0.8f : 1.0f));
        }
        Vec3 c = glm::mix(a, b, v) * 1.15f;
        const float sheen = 0.5f + 0.5f * std::sin((u * 1.3f + v * 1.8f) * 2 * 3.14159265f);
        c *= 0.78f + 0.4f * sheen * sheen;
        // The logo band: dark, with the set's emblem (a diamond) and two bars of lettering.
        if (v > 0.2f && v < 0.38f) {
            const float d = std::abs(u - 0.5f) + std::abs(v - 0.29f) * 1.2f;
            if (d < 0.085f) return rgb(d < 0.06f ? accent : Vec3(0.98f));
            const bool lettering = std::abs(v - 0.29f) < 0.025f && std::abs(u - 0.5f) > 0.14f &&
                                   std::abs(u - 0.5f) < 0.4f && std::fmod(u * 40, 1.0f) > 0.25f;
            return rgb(lettering ? Vec3(0.98f) : Vec3(0.08f, 0.08f, 0.12f));
        }
        if (v > 0.18f && v < 0.2f + px) return rgb(Vec3(0.95f));
        if (v > 0.38f - px && v < 0.4f) return rgb(Vec3(0.95f));
        // The art: rays from a point below the band.
        const Vec2 p(u - 0.5f, v - 0.66f);
        const float r = glm::length(p);
        if (r < 0.22f) {
            const float rays = 0.5f + 0.5f * std::cos(std::atan2(p.y, p.x) * 12);
            c = glm::mix(c, accent * 1.2f, (1 - r / 0.22f) * (0.5f + 0.5f * rays));
        }
        if (u < 0.03f || u > 0.97f) c *= 0.75f;  // the folded sides
        return rgb(c);
    });
}

// A retail carton that packs are sold from: printed board in the set's colour, the brand band across
// the top, a row of packs pictured below it, worn kraft edges.
void paintPackCarton(Canvas& canvas, uint64_t h) {
    const Vec3 print = hashColour(h, 1) * 0.85f, pack = hashColour(h, 2), accent = hashColour(h, 5);
    canvas.fill([&](float u, float v) {
        const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        if (edge < 0.025f) return rgb(Vec3(0.70f, 0.54f, 0.36f));
        Vec3 c = print * (0.92f + 0.08f * (1 - v));
        if (v > 0.08f && v < 0.34f) {
            c = Vec3(0.97f);
            if (v > 0.16f && v < 0.26f && std::abs(u - 0.5f) < 0.32f) c = accent;
            if (std::abs(v - 0.21f) < 0.02f && std::abs(u - 0.5f) < 0.26f && std::fmod(u * 30, 1.0f) > 0.3f)
                c = Vec3(0.97f);
        }
        // Three packs, leaning a little, in the lower part.
        for (int i = 0; i < 3; ++i) {
            const float cx = 0.25f + 0.25f * static_cast<float>(i), x = u - cx - (v - 0.66f) * 0.1f * (i - 1);
            if (std::abs(x) < 0.095f && v > 0.42f && v < 0.92f) {
                c = glm::mix(pack, accent, (v - 0.42f) * 1.2f) * (1.0f + 0.3f * std::sin(x * 30));
                if (v < 0.46f || v > 0.88f) c = Vec3(0.8f);
                if (std::abs(v - 0.55f) < 0.03f) c = Vec3(0.1f);
            }
        }
        return rgb(c);
    });
}

// Brown corrugated board with its fibres, worn edges and a strip of tape down the middle.
void paintCardboard(Canvas& canvas, uint64_t h) {
    const Vec3 board = glm::mix(Vec3(0.72f, 0.55f, 0.35f), hashColour(h, 1), 0.08f);
    canvas.fill([&](float u, float v) {
        if (std::abs(u - 0.5f) < 0.08f) {
            const float shine = std::abs(u - 0.5f) < 0.06f ? 1.0f : 0.9f;
            return rgb(Vec3(0.80f, 0.72f, 0.55f) * shine);
        }
        Vec3 c = board * (0.95f + 0.05f * std::sin(v * 90)) * (0.93f + 0.1f * tileNoise(h, u, v, 24, 3));
        const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        c *= 0.85f + 0.15f * smooth(0.0f, 0.06f, edge);
        return rgb(c);
    });
}

// Window glass: a faint cool tint that lets most light through, with two streaks of reflection and
// the greener edge of a thick pane.
void paintGlass(Canvas& canvas, uint64_t h) {
    const float tilt = 0.8f + 0.4f * hashUnit(h, 1);
    canvas.fill([&](float u, float v) {
        float alpha = 0.14f;
        Vec3 c(0.82f, 0.92f, 0.96f);
        const float s = u * tilt + (1 - v);
        const float streak = std::max(smooth(0.06f, 0.0f, std::abs(s - 0.55f)),
                                      0.6f * smooth(0.025f, 0.0f, std::abs(s - 0.75f)));
        alpha += 0.16f * streak;
        c = glm::mix(c, Vec3(1), streak);
        const float edge = std::min(std::min(u, 1 - u), std::min(v, 1 - v));
        if (edge < 0.015f) {
            alpha = 0.6f;
            c = Vec3(0.6f, 0.8f, 0.75f);
        }
        return rgb(c, alpha);
    });
}

// A soft shadow to lay on the floor under a piece of furniture: darkest under its middle, fading out
// toward the picture's edges, rounded at the corners so it fits a table as well as a bin.
void paintShadow(Canvas& canvas) {
    canvas.fill([&](float u, float v) {
        const Vec2 p(std::abs(u - 0.5f), std::abs(v - 0.5f));
        const float d = glm::length(glm::max(p - Vec2(0.22f), Vec2(0)));
        return Vec4(0, 0, 0, 0.6f * (1 - smooth(0.0f, 0.27f, d)));
    });
}

// The aim mark at the middle of the screen: a dot and four short arms in white, ringed in dark so it
// reads on a white wall and on a dark floor alike.
void paintCrosshair(Canvas& canvas) {
    const float px = canvas.pixel();
    canvas.fill([&](float u, float v) {
        const Vec2 p(u - 0.5f, v - 0.5f);
        float shape = glm::length(p) - 0.065f;
        for (int axis = 0; axis < 2; ++axis) {
            const float along = std::abs(axis ? p.y : p.x), across = std::abs(axis ? p.x : p.y);
            const Vec2 d(std::abs(along - 0.29f) - 0.11f, across - 0.05f);
            shape = std::min(shape, glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f));
        }
        const float fill = 1 - smooth(-px, px, shape);
        const float ring = 1 - smooth(0.05f - px, 0.05f + px, shape);
        return Vec4(Vec3(fill), std::max(fill, 0.7f * ring));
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

namespace {

// A word on its own, not inside another ("bin", but not "cabinet").
bool hasWord(const std::string& lower, std::string_view word) {
    for (size_t at = lower.find(word); at != std::string::npos; at = lower.find(word, at + 1)) {
        const size_t end = at + word.size();
        if ((at == 0 || !std::isalpha(static_cast<unsigned char>(lower[at - 1]))) &&
            (end == lower.size() || !std::isalpha(static_cast<unsigned char>(lower[end]))))
            return true;
    }
    return false;
}

}  // namespace

Pixels paintTexture(std::string_view name, int size) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    const uint64_t h = nameHash(name);
    Canvas canvas(std::max(size, 1));
    auto any = [&](std::initializer_list<std::string_view> words) {
        return std::any_of(words.begin(), words.end(), [&](std::string_view w) { return has(lower, w); });
    };
    if (has(lower, "card face"))
        paintCardFace(canvas, lower, h);
    else if (has(lower, "card back"))
        paintCardBack(canvas, h);
    else if (has(lower, "sky"))
        paintSky(canvas, lower, h);
    else if (has(lower, "coin"))
        paintCoin(canvas, h);
    else if (any({"crosshair", "reticle"}))
        paintCrosshair(canvas);
    else if (has(lower, "shadow") && !has(lower, "pack"))  // "pack Shadow" is a pack's wrapper
        paintShadow(canvas);
    else if (any({"circle", "knob", "joystick"}))
        paintDisc(canvas);
    else if (any({"switch", "toggle"}))
        paintSwitch(canvas, !has(lower, "off"));
    else if (any({"note", "cash", "bill"}))
        paintNote(canvas, h);
    else if (any({"glass", "window"}))
        paintGlass(canvas, h);
    else if (has(lower, "pack") && any({"box", "carton", "display"}))
        paintPackCarton(canvas, h);
    else if (any({"cardboard", "box"}))
        paintCardboard(canvas, h);
    else if (has(lower, "pack"))
        paintPack(canvas, h);
    else if (has(lower, "card"))
        paintCard(canvas, h);
    else if (has(lower, "ceiling"))
        paintCeiling(canvas, h);
    else if (has(lower, "brick"))
        paintBrick(canvas, h);
    else if (any({"facade", "building", "shopfront"}))
        paintFacade(canvas, h);
    else if (any({"pavement", "paving", "sidewalk"}))
        paintPavement(canvas, h);
    else if (any({"asphalt", "road", "street"}))
        paintAsphalt(canvas, h);
    else if (any({"metal", "steel"}))
        paintMetal(canvas, h);
    else if (hasWord(lower, "bin"))
        paintBin(canvas, h);
    else if (any({"wood", "plank", "parquet"}))
        paintPlanks(canvas, h, any({"floor", "plank", "parquet"}));
    else if (any({"tile", "floor"}))
        paintTiles(canvas, h, has(lower, "checker"));
    else if (any({"paint", "plaster", "wall"}))
        paintPaint(canvas, h);
    else
        paintPattern(canvas, h);
    return std::move(canvas.pixels);
}

TextureAlpha alphaOf(const Pixels& pixels) {
    size_t clear = 0, partial = 0;
    const size_t count = pixels.rgba.size() / 4;
    for (size_t i = 3; i < pixels.rgba.size(); i += 4) {
        const uint8_t a = pixels.rgba[i];
        if (a < 255) ++clear;
        if (a > 24 && a < 230) ++partial;
    }
    if (clear == 0) return TextureAlpha::Opaque;
    // Soft rims a pixel wide do not make a picture see-through; a pane of glass does.
    return partial * 50 > count ? TextureAlpha::Translucent : TextureAlpha::CutOut;
}

}  // namespace cardgame
