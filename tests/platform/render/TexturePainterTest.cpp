#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/render/CardFaceTexture.h"
#include "platform/render/TexturePainter.h"

namespace cardgame {
namespace {

TEST(TexturePainter, SameNameSamePictureAndEveryNameItsOwn) {
    const std::string names[] = {"card 1",    "card 2",     "Pack Red",   "Pack Blue", "coin",
                                 "note 10",   "wood floor", "brick wall", "tiles",     "sky day",
                                 "sky night", "poster",     "circle",     "switch on", "switch off"};
    // Pictures are compared as texts of their bytes: GCC 12 at -O3 warns falsely on comparing the
    // vectors themselves.
    auto bytes = [](const Pixels& p) { return std::string(p.rgba.begin(), p.rgba.end()); };
    std::set<std::string> seen;
    for (const auto& name : names) {
        const Pixels p = paintTexture(name, 32);
        ASSERT_EQ(p.width, 32);
        ASSERT_EQ(p.rgba.size(), 32u * 32u * 4u);
        EXPECT_TRUE(bytes(p) == bytes(paintTexture(name, 32))) << name;
        EXPECT_TRUE(seen.insert(bytes(p)).second) << name << " looks like another name's picture";
    }
}

TEST(TexturePainter, RecipesFollowTheWordsInTheName) {
    // A coin is a disc: its corners are clear, its middle is opaque and gold.
    const Pixels coin = paintTexture("Coin", 64);
    EXPECT_EQ(coin.at(0, 0).w, 0);
    const Vec4 middle = coin.at(32, 32);
    EXPECT_EQ(middle.w, 1);
    EXPECT_GT(middle.x, middle.z + 0.3f);

    // The night sky is darker than the day sky; both are bluer at the top than at the horizon.
    const Pixels night = paintTexture("Sky Night", 64), day = paintTexture("sky_day", 64);
    auto brightness = [](const Vec4& c) { return c.x + c.y + c.z; };
    EXPECT_LT(brightness(night.at(10, 40)), brightness(day.at(10, 40)) - 1);
    EXPECT_GT(day.at(10, 2).z - day.at(10, 2).x, day.at(10, 62).z - day.at(10, 62).x);
}

}  // namespace
}  // namespace cardgame

namespace cardgame {
namespace {

// How different two columns (or rows) of a picture are, on average.
float step(const Pixels& p, int a, int b, bool columns) {
    float sum = 0;
    for (int i = 0; i < p.width; ++i) {
        const Vec4 x = columns ? p.at(a, i) : p.at(i, a), y = columns ? p.at(b, i) : p.at(i, b);
        sum += glm::length(Vec3(x) - Vec3(y));
    }
    return sum / static_cast<float>(p.width);
}

// A tiled surface shows its texture's right edge against its left and its bottom against its top, so a
// seam there is seen every repeat across a floor.
TEST(TexturePainter, SurfacesRepeatWithoutASeam) {
    for (const char* name :
         {"wood floor", "shelf wood", "floor tiles", "checker floor", "painted wall", "ceiling panel",
          "brick wall", "pavement", "asphalt", "metal", "building facade"}) {
        SCOPED_TRACE(name);
        const Pixels p = paintTexture(name, 128);
        EXPECT_EQ(alphaOf(p), TextureAlpha::Opaque);
        for (bool columns : {true, false}) {
            // The steep steps inside the picture (its grout, its joints) bound what a seam may be.
            std::vector<float> steps;
            for (int i = 0; i + 1 < 128; ++i) steps.push_back(step(p, i, i + 1, columns));
            std::sort(steps.begin(), steps.end());
            EXPECT_LE(step(p, 127, 0, columns), steps[steps.size() * 9 / 10] * 2 + 0.01f)
                << (columns ? "left and right edges" : "top and bottom edges");
        }
    }
}

// Walls, floors and ceilings are near white or grey, so a mesh's colour tints them to any paint.
TEST(TexturePainter, RoomSurfacesTakeTheirMeshsColour) {
    for (const char* name : {"painted wall", "floor tiles", "ceiling panel", "metal"}) {
        const Pixels p = paintTexture(name, 64);
        Vec3 mean(0);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) mean += Vec3(p.at(x, y)) / 4096.0f;
        EXPECT_GT(std::min({mean.x, mean.y, mean.z}), 0.7f) << name;
        EXPECT_LT(std::max({mean.x, mean.y, mean.z}) - std::min({mean.x, mean.y, mean.z}), 0.05f) << name;
    }
}

TEST(TexturePainter, AlphaSaysHowAMeshWearingThePictureIsDrawn) {
    EXPECT_EQ(alphaOf(paintTexture("shop window glass", 64)), TextureAlpha::Translucent);
    EXPECT_EQ(alphaOf(paintTexture("soft shadow", 64)), TextureAlpha::Translucent);
    EXPECT_EQ(alphaOf(paintTexture("coin", 64)), TextureAlpha::CutOut);
    EXPECT_EQ(alphaOf(paintTexture("card 3", 64)), TextureAlpha::CutOut);
    // A pack wraps a box: opaque to its edges, where a card leaves its sides clear.
    EXPECT_EQ(alphaOf(paintTexture("card pack 3", 64)), TextureAlpha::Opaque);
    EXPECT_EQ(alphaOf(paintTexture("pack box 3", 64)), TextureAlpha::Opaque);
    // A pack named for its set's shadows is still a pack's wrapper.
    EXPECT_EQ(alphaOf(paintTexture("pack Shadow", 64)), TextureAlpha::Opaque);
    EXPECT_EQ(alphaOf(paintTexture("card face Ember Drake", 64)), TextureAlpha::CutOut);
    EXPECT_EQ(alphaOf(paintTexture("card back", 64)), TextureAlpha::CutOut);

    // The aim mark is white in the middle, ringed in dark, and clear around it.
    const Pixels aim = paintTexture("crosshair", 64);
    EXPECT_EQ(aim.at(32, 32), Vec4(1, 1, 1, 1));
    EXPECT_EQ(aim.at(2, 2).w, 0);
    bool ring = false;
    for (int x = 32; x < 48; ++x) ring |= aim.at(x, 32).w > 0.5f && aim.at(x, 32).x < 0.2f;
    EXPECT_TRUE(ring) << "a dark rim reads on a white wall";
}

// A card's element comes from a word of its name; names that share an element still differ.
TEST(TexturePainter, CardFacesTakeTheirElementFromTheirNameAndDiffer) {
    EXPECT_EQ(paint::cardFaceLook("card face ember drake", 1).element, 0);
    EXPECT_EQ(paint::cardFaceLook("card face tidal serpent", 1).element, 1);
    EXPECT_EQ(paint::cardFaceLook("card face glacier bear", 1).element, 5);
    EXPECT_NE(paintTexture("card face Ember Drake", 64).rgba, paintTexture("card face Cinder Fox", 64).rgba);
}

}  // namespace
}  // namespace cardgame
