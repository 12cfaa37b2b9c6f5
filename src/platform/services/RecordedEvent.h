#pragma once

#include <string>
#include <variant>
#include <vector>

namespace cardgame {

// One named value of an event: a text or a number.
struct EventValue {
    std::string name;
    std::variant<std::string, double> value;
};

// An event as a service's store keeps it: when it happened (UTC, ISO 8601 with milliseconds, and
// the run's real seconds), its name and its values in the order they were given.
struct RecordedEvent {
    std::string loggedAt;
    double runSeconds = 0;
    std::string name;
    std::vector<EventValue> values;
};

// `name="text"` or `name=1.25`, space-separated, for listings and log lines.
std::string describeValues(const std::vector<EventValue>& values);

}  // namespace cardgame
