#include "platform/render/ColourGradient.h"

#include <gtest/gtest.h>

namespace cardgame::testing {
namespace {

TEST(ColourGradient, BlendsBetweenNeighbouringKeysAndHoldsPastTheEnds) {
    const ColourGradient g{{{0.25f, {0, 0, 0, 1}}, {0.5f, {1, 0, 0, 1}}, {1, {1, 1, 1, 0}}}};
    struct Case {
        float at;
        Vec4 expected;
    };
    const Case cases[] = {
        {-1, {0, 0, 0, 1}},        {0, {0, 0, 0, 1}},    {0.25f, {0, 0, 0, 1}},
        {0.375f, {0.5f, 0, 0, 1}}, {0.5f, {1, 0, 0, 1}}, {0.75f, {1, 0.5f, 0.5f, 0.5f}},
        {1, {1, 1, 1, 0}},         {2, {1, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        const Vec4 got = g.evaluate(c.at);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.expected[i], 1e-5f) << c.at;
    }
    EXPECT_EQ(ColourGradient{}.evaluate(0.3f), Vec4(1));
}

}  // namespace
}  // namespace cardgame::testing
