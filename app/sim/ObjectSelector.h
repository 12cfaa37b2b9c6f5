#pragma once

#include <optional>
#include <string>

#include "sim/Token.h"

namespace cardgame::sim {

// An OBJECT as a script writes it: a name, a path of names from a root, `@Type`, `@Type.field` or
// `@Type.field[K]`, each optionally followed by `#K` (the K-th match in scene order, from 1).
struct ObjectSelector {
    enum class Kind { Name, Path, Type, TypeField };

    Kind kind = Kind::Name;
    std::string name;  // the name or path; for @ forms the type's registered name
    std::string field;
    std::optional<int> entry;  // [K] of a list field, from 0
    std::optional<int> match;  // #K, from 1
    std::string text;          // as written, for messages

    // Parses one OBJECT; returns nothing and sets `error` when it is malformed. A quoted token is a
    // name or path with spaces, never an @ form; its `#K` follows the closing quote.
    static std::optional<ObjectSelector> parse(const Token& token, std::string& error);
};

}  // namespace cardgame::sim
