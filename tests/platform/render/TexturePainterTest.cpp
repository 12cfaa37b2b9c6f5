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
    std::set<std::vector<uint8_t>> seen;
    for (const auto& name : names) {
        const Pixels p = paintTexture(name, 32);
        ASSERT_EQ(p.width, 32);
        ASSERT_EQ(p.rgba.size(), 32u * 32u * 4u);
        EXPECT_EQ(p.rgba, paintTexture(name, 32).rgba) << name;
        EXPECT_TRUE(seen.insert(p.rgba).second) << name << " looks like another name's picture";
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
