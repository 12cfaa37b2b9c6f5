#pragma once

#include <optional>
#include <string>

#include "platform/scene/Value.h"
#include "sim/Token.h"

namespace cardgame::sim {

// How a script writes a field's value: `expect field` compares what it wrote with what it found, and
// `set` reads what it wrote as the kind of value the field holds.

// Whether the value is what the script wrote, in the value's own terms: a number within 1e-5 of it
// (relative past 1, as floats are read back as doubles), a vector component by component ("(1, 2, 3)",
// "1 2 3" or "1,2,3"; two numbers for a flat one), a reference by its object's path or name, else
// the text a dump shows.
bool fieldMatches(const FieldValue& value, const Token& wanted);
// The same for Euler degrees, compared around the circle: 0 matches 359.99999 and -90 matches 270.
bool anglesMatch(const Vec3& degrees, const Token& wanted);

// What the script wrote, as a value of the same kind as `like` (a bool, a whole number, a number, a
// text or a vector); none when it does not read as one or `like` is a reference, a list or nothing.
std::optional<FieldValue> parseLike(const FieldValue& like, const Token& written);
// The kind of `like` as a message names it: "true or false", "a whole number", ...
std::string describeKind(const FieldValue& like);

}  // namespace cardgame::sim
