/*
 * Checks percentiles over recorded frame times, which go in as seconds and appear in the summary
 * as milliseconds.
 */
#include <gtest/gtest.h>

#include "platform/client/FrameStats.h"

namespace cardgame::client {
namespace {

TEST(FrameStats, PercentilesByNearestRank) {
    FrameStats stats;
    // With no samples the percentile is 0.
    EXPECT_EQ(stats.percentile(50), 0);
    for (int i = 100; i >= 1; --i) stats.add(i / 1000.0);  // 1..100 ms, out of order
    EXPECT_DOUBLE_EQ(stats.percentile(50), 0.050);
    // Rank 95 of 100 sorted samples is the 95 ms one, with no interpolation.
    EXPECT_DOUBLE_EQ(stats.percentile(95), 0.095);
    EXPECT_DOUBLE_EQ(stats.percentile(99), 0.099);
    EXPECT_DOUBLE_EQ(stats.percentile(100), 0.100);
    EXPECT_DOUBLE_EQ(stats.percentile(0), 0.001);
    EXPECT_NE(stats.summary("frame time").find("median 50.00 ms, 95th 95.00 ms, 99th 99.00 ms"),
              std::string::npos);
}

}  // namespace
}  // namespace cardgame::client
