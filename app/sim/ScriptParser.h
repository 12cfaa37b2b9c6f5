#pragma once

#include <string>
#include <vector>

#include "sim/Command.h"

namespace cardgame::sim {

struct ParseError {
    int line = 0;
    std::string reason;
};

struct ParsedScript {
    Script script;
    std::vector<ParseError> errors;  // every malformed line, in order
};

// Reads a scenario script: one command per line, `#` starts a comment, blank lines are ignored.
ParsedScript parseScript(std::string name, const std::string& text);

// The script language for `cardgame sim --help`: what a line is, the OBJECT forms, and every
// command's usage with one line on what it does.
std::string scriptGrammar();

// Parses one line's tokens; on a malformed line returns false and sets `reason`.
bool parseCommand(const std::vector<Token>& tokens, Command& out, std::string& reason);

}  // namespace cardgame::sim
