#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/EventStore.h"

namespace cardgame {

class Runtime;

// One paid impression as the attribution SDK takes it.
struct AdRevenueReport {
    std::string monetizationNetwork;
    std::string mediationNetwork;
    double revenue = 0;
    std::string currency;
    std::map<std::string, std::string> extra;
};

// The attribution SDK: ad revenue reports kept with their time in `attribution.db` in the data
// directory (see EventStore), each as an "ad_revenue" event with the values network, mediation,
// revenue and currency followed by the extra parameters; also written to the debug log. A report
// with a negative or non-finite revenue or a currency that is not three capital letters is refused
// with a log line. Frame thread only.
class Attribution {
  public:
    static constexpr const char* kFileName = "attribution.db";
    static constexpr const char* kEventName = "ad_revenue";

    explicit Attribution(Runtime& runtime);

    void trackAdRevenue(const AdRevenueReport& report);
    // This run's stored reports, oldest first.
    const std::vector<RecordedEvent>& reports() const { return store_.recorded(); }

  private:
    Runtime& runtime_;
    EventStore store_;
};

}  // namespace cardgame
