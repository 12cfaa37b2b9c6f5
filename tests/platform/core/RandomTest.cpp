/*
 * Checks the bounds of the integer and float ranges and that a seed fixes the sequence. The seeds
 * are constants, so each run draws the same numbers.
 */
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace cardgame {
namespace {

TEST(Random, IntegerRangeIsHalfOpenAndCoversEveryValue) {
    Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int v = random.range(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LT(v, 6);
        seen.insert(v);
    }
    // The upper bound 6 is excluded, which leaves 1 to 5.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.range(3, 3), 3);  // empty range
}

TEST(Random, FloatRangeStaysWithinBothEnds) {
    Random random(7);
    for (int i = 0; i < 2000; ++i) {
        const float v = random.range(-2.0f, 2.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 2.0f);
    }
}

TEST(Random, SameSeedSameSequence) {
    Random a(42), b(42), c(43);
    bool differs = false;
    for (int i = 0; i < 50; ++i) {
        const int va = a.range(0, 1000);
        EXPECT_EQ(va, b.range(0, 1000));
        // Single draws may coincide between seeds, so one difference in 50 is enough.
        differs |= va != c.range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

}  // namespace
}  // namespace cardgame
