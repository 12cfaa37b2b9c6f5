/*
 * Turns recorded frame times into percentiles and a one-line report, which scales the stored
 * seconds to milliseconds and sorts a fresh copy for each percentile it prints.
 */
#include "platform/client/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace cardgame::client {

double FrameStats::percentile(double p) const {
    if (samples_.empty()) return 0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // The rank counts from 1: with 10 samples, p = 95 gives ceil(9.5) = 10, so index 9; p = 0
    // gives rank 0, which becomes index 0.
    const double rank = std::ceil(std::clamp(p, 0.0, 100.0) / 100.0 * static_cast<double>(sorted.size()));
    const size_t index = rank < 1 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(index, sorted.size() - 1)];
}

std::string FrameStats::summary(const std::string& label) const {
    const double median = percentile(50);
    char line[256];
    std::snprintf(line, sizeof line,
                  "%s over %zu frames: median %.2f ms, 95th %.2f ms, 99th %.2f ms (%.0f fps at the median)",
                  label.c_str(), samples_.size(), median * 1e3, percentile(95) * 1e3, percentile(99) * 1e3,
                  median > 0 ? 1.0 / median : 0.0);
    return line;
}

}  // namespace cardgame::client
