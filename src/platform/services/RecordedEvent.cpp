/*
 * Joins an event's values into one line, quoting texts without escaping them and printing numbers
 * to ten significant digits, so 0.5 stays 0.5.
 */
#include "platform/services/RecordedEvent.h"

#include <cstdio>

namespace cardgame {

std::string describeValues(const std::vector<EventValue>& values) {
    std::string out;
    for (const auto& v : values) {
        if (!out.empty()) out += ' ';
        out += v.name + '=';
        if (const auto* text = std::get_if<std::string>(&v.value)) {
            out += '"' + *text + '"';
        } else {
            // "%.10g" needs at most 17 characters, as in -1.234567891e-308.
            char number[32];
            std::snprintf(number, sizeof number, "%.10g", std::get<double>(v.value));
            out += number;
        }
    }
    return out;
}

}  // namespace cardgame
