#include "platform/tween/Ease.h"

#include <gtest/gtest.h>

#include <array>

namespace cardgame {
namespace {

TEST(Ease, EveryEaseAtItsSamplePoints) {
    struct Case {
        Ease ease;
        std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
    };
    // Worked out from the closed forms, not from the code under test.
    const Case cases[] = {
        {Ease::Linear, {0, 0.25000f, 0.50000f, 0.75000f, 1}},
        {Ease::InQuad, {0, 0.06250f, 0.25000f, 0.56250f, 1}},
        {Ease::OutQuad, {0, 0.43750f, 0.75000f, 0.93750f, 1}},
        {Ease::InOutQuad, {0, 0.12500f, 0.50000f, 0.87500f, 1}},
        {Ease::InCubic, {0, 0.01562f, 0.12500f, 0.42188f, 1}},
        {Ease::OutCubic, {0, 0.57812f, 0.87500f, 0.98438f, 1}},
        {Ease::InOutCubic, {0, 0.06250f, 0.50000f, 0.93750f, 1}},
        {Ease::InSine, {0, 0.07612f, 0.29289f, 0.61732f, 1}},
        {Ease::OutSine, {0, 0.38268f, 0.70711f, 0.92388f, 1}},
        {Ease::InOutSine, {0, 0.14645f, 0.50000f, 0.85355f, 1}},
        {Ease::InBack, {0, -0.06414f, -0.08770f, 0.18259f, 1}},
        {Ease::OutBack, {0, 0.81741f, 1.08770f, 1.06414f, 1}},
        {Ease::InOutBack, {0, -0.09968f, 0.50000f, 1.09968f, 1}},
        {Ease::InElastic, {0, -0.00552f, -0.01563f, 0.08839f, 1}},
        {Ease::OutElastic, {0, 0.91161f, 1.01562f, 1.00552f, 1}},
        {Ease::InOutElastic, {0, 0.01197f, 0.50000f, 0.98803f, 1}},
        {Ease::InBounce, {0, 0.02734f, 0.23438f, 0.52734f, 1}},
        {Ease::OutBounce, {0, 0.47266f, 0.76562f, 0.97266f, 1}},
        {Ease::InOutBounce, {0, 0.11719f, 0.50000f, 0.88281f, 1}},
        // Default flash: 1.70158 flashes, out to the end and 70% of the way back.
        {Ease::Flash, {0, 0.42540f, 0.85079f, 0.72381f, 0.29842f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ease::name(c.ease)));
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(ease::evaluate(c.ease, i * 0.25f), c.at[i], 2e-5f) << "t=" << i * 0.25f;
        // The ends are exact, so a finished tween sits exactly on its end value.
        EXPECT_EQ(ease::evaluate(c.ease, 0), 0.0f);
        if (c.ease != Ease::Flash) {
            EXPECT_EQ(ease::evaluate(c.ease, 1), 1.0f);
        }
        EXPECT_EQ(ease::fromName(ease::name(c.ease)), c.ease);
    }
    EXPECT_EQ(ease::fromName("Sideways"), std::nullopt);
}

TEST(Ease, FlashCountAndPeriodShapeTheCurve) {
    struct Case {
        float t, flashes, period, expected;
    };
    const Case cases[] = {
        {1.0f, 2, 0, 0},       // an even count ends on the start value
        {1.0f, 3, 0, 1},       // an odd one on the end value
        {0.5f, 2, 0, 1},       // the first flash peaks half way
        {0.25f, 4, 0, 1},      // four flashes peak at a quarter
        {0.5f, 1, 1, 0.25f},   // a positive period fades the flashes with time
        {1.0f, 3, 1, 0},       // ... to nothing by the end at period 1
        {0.5f, 1, -1, 0.25f},  // a negative one starts them weak
        {1.0f, 3, -1, 1},      // ... and brings them to full strength by the end
        {0.3f, 0, 0, 0},       // no flashes stay at the start
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease::evaluate(Ease::Flash, c.t, c.flashes, c.period), c.expected, 1e-5f)
            << "t=" << c.t << " flashes=" << c.flashes << " period=" << c.period;
}

}  // namespace
}  // namespace cardgame
