#include <gtest/gtest.h>

#include "platform/client/SdlInput.h"
#include "platform/client/Viewport.h"

namespace cardgame::client {
namespace {

TEST(Viewport, FitsTheOrientationsShapeWithBarsOnTheLongSide) {
    struct Case {
        int drawableWidth, drawableHeight, aspectWidth, aspectHeight;
        Viewport want;
    };
    const Case cases[] = {
        {1280, 720, 16, 9, {0, 0, 1280, 720}},
        {1920, 1080, 9, 16, {656, 0, 608, 1080}},  // portrait on a landscape display
        {1000, 1000, 16, 9, {0, 218, 1000, 563}},
        {405, 720, 9, 16, {0, 0, 405, 720}},
    };
    for (const auto& c : cases) {
        const Viewport v = Viewport::fit(c.drawableWidth, c.drawableHeight, c.aspectWidth, c.aspectHeight);
        EXPECT_EQ(v.x, c.want.x);
        EXPECT_EQ(v.y, c.want.y);
        EXPECT_EQ(v.width, c.want.width);
        EXPECT_EQ(v.height, c.want.height);
    }
}

TEST(Viewport, WindowPointsBecomeScreenPointsOfTheViewport) {
    // A portrait view pillarboxed in a 1920 x 1080 drawable, on a display with two pixels a point.
    const Viewport v = Viewport::fit(1920, 1080, 9, 16);
    EXPECT_EQ(SdlInput::toScreenPoint({328, 0}, v, {2, 2}, 1080), Vec2(0, 0));
    EXPECT_EQ(SdlInput::toScreenPoint({632, 540}, v, {2, 2}, 1080), Vec2(608, 1080));
    // Letterboxed: the bar above the view is outside it.
    const Viewport wide = Viewport::fit(1000, 1000, 16, 9);
    EXPECT_EQ(SdlInput::toScreenPoint({10, 219}, wide, {1, 1}, 1000), Vec2(10, 0));
    EXPECT_LT(SdlInput::toScreenPoint({10, 100}, wide, {1, 1}, 1000).y, 0);
}

}  // namespace
}  // namespace cardgame::client
