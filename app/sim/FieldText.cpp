#include "sim/FieldText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace cardgame::sim {

namespace {

bool parseNumber(std::string_view text, double& out) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return !text.empty() && ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Floats are registered as floats and read back as doubles, so "0.1" must match 0.1f.
bool near(double found, double wanted) {
    return std::abs(found - wanted) <= 1e-5 * std::max(1.0, std::abs(wanted));
}

// "(1, 2, 3)" or "1 2 3" or "1,2,3"; two numbers for a flat vector, whose z reads as 0.
bool parseVector(std::string text, Vec3& out) {
    std::replace(text.begin(), text.end(), ',', ' ');
    if (!text.empty() && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    double parts[3];
    size_t count = 0, i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        if (i == text.size()) break;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (count == 3 || !parseNumber(std::string_view(text).substr(start, i - start), parts[count]))
            return false;
        ++count;
    }
    if (count == 2) parts[2] = 0;
    if (count < 2) return false;
    out = Vec3(parts[0], parts[1], parts[2]);
    return true;
}

}  // namespace

bool fieldMatches(const FieldValue& value, const Token& wanted) {
    const std::string& w = wanted.text;
    double number = 0;
    if (const auto* b = std::get_if<bool>(&value)) return !wanted.quoted && w == (*b ? "true" : "false");
    if (const auto* i = std::get_if<int64_t>(&value))
        return parseNumber(w, number) && number == static_cast<double>(*i);
    if (const auto* d = std::get_if<double>(&value)) return parseNumber(w, number) && near(*d, number);
    if (const auto* v = std::get_if<Vec3>(&value)) {
        Vec3 p;
        return parseVector(w, p) && near(v->x, p.x) && near(v->y, p.y) && near(v->z, p.z);
    }
    if (const auto* r = std::get_if<Ref<GameObject>>(&value)) {
        if (GameObject* o = r->get()) return w == o->path() || w == o->name();
        return w == "null";
    }
    return toText(value) == w;
}

bool anglesMatch(const Vec3& degrees, const Token& wanted) {
    Vec3 w;
    if (!parseVector(wanted.text, w)) return false;
    // The tolerance of a float at the size of a whole turn.
    constexpr double kTurn = 360;
    for (int i = 0; i < 3; ++i) {
        const double apart = std::abs(std::remainder(static_cast<double>(degrees[i]) - w[i], kTurn));
        if (apart > 1e-5 * kTurn) return false;
    }
    return true;
}

std::optional<FieldValue> parseLike(const FieldValue& like, const Token& written) {
    const std::string& w = written.text;
    double number = 0;
    if (std::holds_alternative<bool>(like)) {
        if (written.quoted || (w != "true" && w != "false")) return std::nullopt;
        return FieldValue(w == "true");
    }
    if (std::holds_alternative<int64_t>(like)) {
        int64_t i = 0;
        auto [end, ec] = std::from_chars(w.data(), w.data() + w.size(), i);
        if (written.quoted || w.empty() || ec != std::errc() || end != w.data() + w.size())
            return std::nullopt;
        return FieldValue(i);
    }
    if (std::holds_alternative<double>(like)) {
        if (written.quoted || !parseNumber(w, number)) return std::nullopt;
        return FieldValue(number);
    }
    if (std::holds_alternative<std::string>(like)) return FieldValue(w);
    if (std::holds_alternative<Vec3>(like)) {
        Vec3 v;
        if (!parseVector(w, v)) return std::nullopt;
        return FieldValue(v);
    }
    return std::nullopt;
}

std::string describeKind(const FieldValue& like) {
    if (std::holds_alternative<bool>(like)) return "true or false";
    if (std::holds_alternative<int64_t>(like)) return "a whole number";
    if (std::holds_alternative<double>(like)) return "a number";
    if (std::holds_alternative<std::string>(like)) return "a text";
    if (std::holds_alternative<Vec3>(like)) return "a vector such as \"(1, 2, 3)\"";
    return "a value a script cannot write";
}

}  // namespace cardgame::sim
