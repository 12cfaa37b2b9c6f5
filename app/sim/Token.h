#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cardgame::sim {

// One word of a script line, or one TEXT in double quotes (with its `\"` and `\\` escapes undone).
struct Token {
    std::string text;
    bool quoted = false;
    // What directly follows a closing quote: only `#K`, for a quoted OBJECT's match number.
    std::string suffix;
};

// Splits a line into tokens: words are separated by spaces, `#` at the start of a word begins a
// comment. Returns nothing and sets `error` for an unterminated text or an unknown escape.
std::optional<std::vector<Token>> tokenize(const std::string& line, std::string& error);

}  // namespace cardgame::sim
