/*
 * Splits one script line into tokens in a single pass from left to right, with one index shared by
 * all the branches. The first character of a token decides whether it is read as a quoted text or
 * a plain word. A blank or comment line gives an empty list, whereas a malformed one gives nullopt
 * and an error with a column counted from 1.
 */
#include "sim/Token.h"

namespace cardgame::sim {

namespace {
// The carriage return counts as space so that a line ending in CRLF does not leave it on the last
// word.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}
}  // namespace

std::optional<std::vector<Token>> tokenize(const std::string& line, std::string& error) {
    std::vector<Token> tokens;
    size_t i = 0;
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a token starts, so a#b stays one word.
        if (line[i] == '#') break;
        Token token;
        if (line[i] == '"') {
            token.quoted = true;
            const size_t start = i++;
            bool closed = false;
            while (i < line.size()) {
                const char c = line[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c == '\\') {
                    if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
                        // The index has already passed the backslash, so it equals the backslash's
                        // column counted from 1: in "a\n" the backslash is at index 2 and column 3
                        // is reported.
                        error = "unknown escape in text at column " + std::to_string(i) +
                                " (only \\\" and \\\\ are escapes)";
                        return std::nullopt;
                    }
                    token.text += line[i++];
                    continue;
                }
                token.text += c;
            }
            if (!closed) {
                error = "unterminated text starting at column " + std::to_string(start + 1);
                return std::nullopt;
            }
            while (i < line.size() && !isSpace(line[i])) token.suffix += line[i++];
        } else {
            while (i < line.size() && !isSpace(line[i])) {
                if (line[i] == '"') {
                    error = "a quote inside a word at column " + std::to_string(i + 1) +
                            " (a text starts after a space)";
                    return std::nullopt;
                }
                token.text += line[i++];
            }
        }
        tokens.push_back(std::move(token));
    }
    return tokens;
}

}  // namespace cardgame::sim
