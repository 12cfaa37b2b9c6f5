/*
 * Turns arguments and field values into text, and fits an argument to the kind an operation wants.
 * Each toText visits its variant with one overload per alternative, and both share the same number
 * format. Field text is compared as well as printed, so a change of format here also changes which
 * comparisons succeed.
 */
#include "platform/scene/Value.h"

#include <cmath>
#include <cstdio>

#include "platform/scene/GameObject.h"
#include "platform/scene/TypeRegistry.h"

namespace cardgame {

std::string describeArgKind(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::Bool: return "bool";
        case ArgKind::Text: return "text";
    }
    // Reached only by a value outside the enumerators.
    return "";
}

namespace {

// Whole numbers print without a decimal point, so 3.0 gives "3" while 2.5 gives "2.5". The finite
// test and the 1e15 limit keep the cast within int64_t; everything else gets six significant
// digits, so 1e15 itself gives "1e+15".
std::string number(double v) {
    if (std::isfinite(v) && v == std::floor(v) && std::abs(v) < 1e15) return std::to_string(static_cast<int64_t>(v));
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}

std::string objectText(const Ref<GameObject>& ref) { return ref ? ref->path() : "null"; }

}  // namespace

std::string toText(const Arg& arg) {
    struct Visitor {
        // No argument gives empty text, whereas an empty field value below gives "null".
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(float v) const { return number(v); }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, arg);
}

std::string toText(const FieldValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return "null"; }
        std::string operator()(bool v) const { return v ? "true" : "false"; }
        std::string operator()(int64_t v) const { return std::to_string(v); }
        std::string operator()(double v) const { return number(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const Vec3& v) const {
            std::string out = "(";
            out += number(v.x);
            out += ", ";
            out += number(v.y);
            out += ", ";
            out += number(v.z);
            out += ")";
            return out;
        }
        std::string operator()(const Ref<GameObject>& v) const { return objectText(v); }
        std::string operator()(const std::vector<Ref<GameObject>>& list) const {
            std::string out = "[";
            for (size_t i = 0; i < list.size(); ++i) {
                if (i) out += ", ";
                out += objectText(list[i]);
            }
            return out + "]";
        }
    };
    return std::visit(Visitor{}, value);
}

namespace detail {
// A component is reported as the object it belongs to, so two components on one object give the
// same result. Null, or a target that is neither kind, gives an empty reference.
Ref<GameObject> objectOf(const Object* target) {
    if (!target) return {};
    if (auto* object = dynamic_cast<const GameObject*>(target)) return Ref<GameObject>(const_cast<GameObject*>(object));
    if (auto* component = dynamic_cast<const Component*>(target)) return Ref<GameObject>(&component->gameObject());
    return {};
}
}  // namespace detail

// The only change of type is int to float: 2 becomes 2.0f where a Float is wanted, but 2.0f is
// refused where an Int is wanted. On failure out keeps its old value, except for None, which
// clears it first.
bool convertArg(const Arg& in, ArgKind want, Arg& out) {
    switch (want) {
        case ArgKind::None:
            out = std::monostate{};
            // An operation without a parameter refuses any argument rather than ignoring it.
            return std::holds_alternative<std::monostate>(in);
        case ArgKind::Int:
            if (auto* i = std::get_if<int>(&in)) return out = *i, true;
            return false;
        case ArgKind::Float:
            if (auto* f = std::get_if<float>(&in)) return out = *f, true;
            if (auto* i = std::get_if<int>(&in)) return out = static_cast<float>(*i), true;
            return false;
        case ArgKind::Bool:
            if (auto* b = std::get_if<bool>(&in)) return out = *b, true;
            return false;
        case ArgKind::Text:
            if (auto* s = std::get_if<std::string>(&in)) return out = *s, true;
            return false;
    }
    return false;
}

}  // namespace cardgame
