/*
 * Gives the comparison operators their two halves: describe writes one as message text and holds
 * applies it. Both switches have to cover a new Compare value.
 */
#include "sim/Command.h"

namespace cardgame::sim {

std::string describe(Compare op) {
    switch (op) {
        case Compare::Equal:
            return "=";
        case Compare::NotEqual:
            return "!=";
        case Compare::Less:
            return "<";
        case Compare::LessEqual:
            return "<=";
        case Compare::Greater:
            return ">";
        case Compare::GreaterEqual:
            return ">=";
    }
    // Reached only by a value outside the enumerators; it also gives the function a return on each
    // path.
    return "?";
}

// The found value stands on the left: Less with found 3 and wanted 5 holds.
bool holds(Compare op, int64_t found, int64_t wanted) {
    switch (op) {
        case Compare::Equal:
            return found == wanted;
        case Compare::NotEqual:
            return found != wanted;
        case Compare::Less:
            return found < wanted;
        case Compare::LessEqual:
            return found <= wanted;
        case Compare::Greater:
            return found > wanted;
        case Compare::GreaterEqual:
            return found >= wanted;
    }
    // An operator outside the enumerators never holds, so a check using it fails.
    return false;
}

}  // namespace cardgame::sim
