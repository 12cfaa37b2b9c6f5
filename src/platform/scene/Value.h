#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;

// The one argument a named operation may take (none, int, float, bool or text).
using Arg = std::variant<std::monostate, int, float, bool, std::string>;

enum class ArgKind { None, Int, Float, Bool, Text };

// A registered field's value as inspection and scripts see it.
using FieldValue = std::variant<std::monostate, bool, int64_t, double, std::string, Vec3, Ref<GameObject>,
                                std::vector<Ref<GameObject>>>;

std::string describeArgKind(ArgKind kind);
std::string toText(const Arg& arg);
// The form a dump prints and `expect field` compares against.
std::string toText(const FieldValue& value);

// Converts an argument to what an operation expects; false when it cannot (text to int, say).
bool convertArg(const Arg& in, ArgKind want, Arg& out);

}  // namespace cardgame
