/*
 * Splits the UtcClock service's time into whole seconds and milliseconds and formats both as one
 * UTC stamp, so headless runs get virtual time here too.
 */
#include "platform/services/EventTime.h"

#include <cstdio>
#include <ctime>

#include "platform/scene/Runtime.h"
#include "platform/services/UtcClock.h"

namespace cardgame {

std::string eventTime(Runtime& runtime) {
    using namespace std::chrono;
    const UtcClock::TimePoint now = runtime.service<UtcClock>().now();
    const auto seconds = time_point_cast<std::chrono::seconds>(now);
    // Cut off, not rounded: 56.7899 s gives 789, and 999 is the most, so the field keeps three
    // digits.
    const auto millis = duration_cast<milliseconds>(now - seconds).count();
    const std::time_t t = system_clock::to_time_t(system_clock::time_point(seconds.time_since_epoch()));
    std::tm utc{};
    gmtime_r(&t, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace cardgame
