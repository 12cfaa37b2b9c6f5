#pragma once

#include <stdexcept>
#include <string>

namespace cardgame::sim {

// A command that could not be carried out, or a check that did not hold: the script stops there and
// the runner prints "SCRIPT:LINE: " and the message.
class Failure : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

inline Failure expectationFailed(const std::string& expected, const std::string& found) {
    return Failure("expected " + expected + ", found " + found);
}

// Quotes a text the way a script writes it, so messages show exactly what was compared.
std::string quoted(const std::string& text);

}  // namespace cardgame::sim
