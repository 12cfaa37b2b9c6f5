/*
 * Writes text in double quotes, escaping quotes and backslashes: a"b becomes "a\"b".
 */
#include "sim/Failure.h"

namespace cardgame::sim {

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

}  // namespace cardgame::sim
