#include <gtest/gtest.h>

#include <set>
#include <string>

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
