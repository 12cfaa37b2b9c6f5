#pragma once

#include <string>

namespace cardgame {

class Runtime;

// The run's UTC time now as an event stamp: "2025-01-31T12:34:56.789Z".
std::string eventTime(Runtime& runtime);

}  // namespace cardgame
