#pragma once

#include <string>
#include <vector>

namespace cardgame::client {

// Frame times of a session, for the median and the slow tail printed at exit.
class FrameStats {
  public:
    void add(double seconds) { samples_.push_back(seconds); }
    size_t count() const { return samples_.size(); }
    // The p-th percentile (0..100) by the nearest-rank method, in seconds; 0 with no samples.
    double percentile(double p) const;
    // "frames 600: median 4.10 ms, 95th 5.02 ms, 99th 6.93 ms (244 fps at the median)"
    std::string summary(const std::string& label) const;

  private:
    std::vector<double> samples_;
};

}  // namespace cardgame::client
