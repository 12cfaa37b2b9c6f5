#include "platform/core/Saturating.h"

#include <gtest/gtest.h>

#include <climits>

namespace cardgame {
namespace {

TEST(Saturating, SumsStopAtTheIntLimitsAndAreExactInBetween) {
    struct Case {
        int a, b, sum, difference;
    };
    const Case cases[] = {
        {2, 3, 5, -1},
        {INT_MAX - 5, 5, INT_MAX, INT_MAX - 10},
        {INT_MAX - 5, 10, INT_MAX, INT_MAX - 15},
        {INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MIN + 5, -10, INT_MIN, INT_MIN + 15},
        {INT_MIN, -1, INT_MIN, INT_MIN + 1},
        {INT_MIN, 1, INT_MIN + 1, INT_MIN},
        {INT_MAX, -1, INT_MAX - 1, INT_MAX},
        {0, INT_MIN, INT_MIN, INT_MAX},
        {-1, INT_MIN, INT_MIN, INT_MAX},
        {INT_MIN, INT_MAX, -1, INT_MIN},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(saturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
        EXPECT_EQ(saturatingSub(c.a, c.b), c.difference) << c.a << " - " << c.b;
    }
    static_assert(saturatingAdd(INT_MAX, 1) == INT_MAX);
}

}  // namespace
}  // namespace cardgame
