#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/render/MipLevels.h"

namespace cardgame {
namespace {

Pixels grey(int width, int height, std::vector<uint8_t> values) {
    Pixels p{width, height, {}};
    for (uint8_t v : values) p.rgba.insert(p.rgba.end(), {v, v, v, 255});
    return p;
}

// Across first, then down, each halving rounded half up: 0,0 over 0,1 gives 1 where the plain
// average of 0.25 would give 0.
TEST(MipLevels, HalvingAveragesTwoByTwoRoundedAsTheRasteriserDoes) {
    struct Case {
        std::vector<uint8_t> block;
        uint8_t expected;
    };
    const Case cases[] = {{{1, 2, 3, 4}, 3}, {{0, 1, 1, 1}, 1}, {{0, 0, 0, 1}, 1}, {{0, 0, 1, 1}, 1},
                          {{255, 255, 255, 255}, 255}, {{10, 10, 10, 10}, 10}, {{0, 1, 0, 0}, 1},
                          {{0, 0, 0, 0}, 0}};
    for (const Case& c : cases) {
        const Pixels half = halved(grey(2, 2, c.block));
        ASSERT_EQ(half.width, 1);
        ASSERT_EQ(half.height, 1);
        EXPECT_EQ(half.rgba[0], c.expected) << int(c.block[0]) << "," << int(c.block[1]) << ","
                                            << int(c.block[2]) << "," << int(c.block[3]);
        EXPECT_EQ(half.rgba[3], 255);
    }
}

TEST(MipLevels, ChainRunsDownToOnePixelAndKeepsItsPlaceInTheImage) {
    // A 4x2 picture: left half black, right half white.
    const auto levels = mipLevels(grey(4, 2, {0, 0, 255, 255, 0, 0, 255, 255}));
    ASSERT_EQ(levels.size(), 3u);
    EXPECT_EQ(levels[1].width, 2);
    EXPECT_EQ(levels[1].height, 1);
    EXPECT_EQ(levels[1].rgba[0], 0);
    EXPECT_EQ(levels[1].rgba[4], 255);
    EXPECT_EQ(levels[2].width, 1);
    EXPECT_EQ(levels[2].height, 1);
    EXPECT_EQ(levels[2].rgba[0], 128);
}

}  // namespace
}  // namespace cardgame
