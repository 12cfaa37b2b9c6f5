/*
 * Checks each ad revenue report, turns it into a RecordedEvent and hands that to the debug log and
 * then the EventStore. A refused report reaches only the log.
 */
#include "platform/services/Attribution.h"

#include <cctype>
#include <cmath>

#include "platform/device/DataDirectory.h"
#include "platform/scene/Runtime.h"
#include "platform/services/EventTime.h"

namespace cardgame {

namespace {

std::filesystem::path storeFile(Runtime& runtime) {
    const std::filesystem::path dir = DataDirectory::resolve(runtime.options().dataDir);
    return dir.empty() ? std::filesystem::path() : dir / Attribution::kFileName;
}

bool isCurrencyCode(const std::string& code) {
    // The casts matter because isupper is undefined for negative char values. "USD" passes; "usd"
    // and "EURO" don't.
    return code.size() == 3 && std::isupper(static_cast<unsigned char>(code[0])) &&
           std::isupper(static_cast<unsigned char>(code[1])) &&
           std::isupper(static_cast<unsigned char>(code[2]));
}

}  // namespace

Attribution::Attribution(Runtime& runtime) : runtime_(runtime), store_(storeFile(runtime)) {}

void Attribution::trackAdRevenue(const AdRevenueReport& report) {
    // isfinite is needed beside the sign test, since NaN < 0 is false and would let a NaN through.
    if (!std::isfinite(report.revenue) || report.revenue < 0 || !isCurrencyCode(report.currency)) {
        runtime_.log().write("Attribution SDK: refused an ad revenue report of " +
                             std::to_string(report.revenue) + " \"" + report.currency +
                             "\" (a revenue of 0 or more and a three-letter currency)");
        return;
    }
    RecordedEvent event{eventTime(runtime_),
                        runtime_.clock().realTime(),
                        kEventName,
                        {{"network", report.monetizationNetwork},
                         {"mediation", report.mediationNetwork},
                         {"revenue", report.revenue},
                         {"currency", report.currency}}};
    // The map yields the extras in key order, after the four fixed values. Values are stored by
    // position, so an extra called "currency" is kept as a second value of that name.
    for (const auto& [name, value] : report.extra) event.values.push_back({name, value});
    runtime_.log().write(std::string("Attribution SDK: ") + kEventName + " " + describeValues(event.values));
    store_.record(event);
    if (auto problem = store_.takeProblem()) runtime_.log().write("Attribution SDK: " + *problem);
}

}  // namespace cardgame
