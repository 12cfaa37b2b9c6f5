/*
 * Turns one token of a script into a selector, or into a message saying what is wrong with it. A
 * trailing `#K` comes off first, from the token's suffix when the name is quoted and from the text
 * itself when it is not. What remains is read as an @ form if it is unquoted and starts with '@',
 * and otherwise as a name or a path. Only the spelling is checked here, and nothing is looked up
 * in a scene.
 */
#include "sim/ObjectSelector.h"

#include <cctype>
#include <charconv>

namespace cardgame::sim {

namespace {

bool isIdentifier(const std::string& s) {
    if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Serves both `[K]` and `#K`, so 0 is accepted and a caller that counts from 1 must refuse it. The
// digit check keeps out "-1", which from_chars would take, and a number too large for an int comes
// back as nothing.
std::optional<int> parseCount(const std::string& digits) {
    if (digits.empty()) return std::nullopt;
    for (char c : digits)
        if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

// Splits a trailing `#K` off; false when there is a `#` whose tail is not a count from 1.
bool takeMatch(std::string& body, std::optional<int>& match, const std::string& written, std::string& error) {
    const auto hash = body.rfind('#');
    if (hash == std::string::npos) return true;
    auto k = parseCount(body.substr(hash + 1));
    if (!k) {
        error = "bad match number in " + written + " (#K is a count from 1)";
        return false;
    }
    // `#0` is a well-formed count, so it passes parseCount and has to be refused here.
    if (*k < 1) {
        error = "bad match number in " + written + " (#K counts from 1)";
        return false;
    }
    match = *k;
    body.erase(hash);
    return true;
}

}  // namespace

std::optional<ObjectSelector> ObjectSelector::parse(const Token& token, std::string& error) {
    ObjectSelector selector;
    selector.text = token.quoted ? "\"" + token.text + "\"" + token.suffix : token.text;
    std::string body = token.text;
    if (token.quoted) {
        if (!token.suffix.empty()) {
            std::string suffix = token.suffix;
            // The text between the quotes is never searched for '#', so a quoted name may contain
            // one. takeMatch explains a bad count itself; a suffix of another shape leaves `error`
            // empty and gets the general message below.
            if (suffix[0] != '#' || !takeMatch(suffix, selector.match, selector.text, error)) {
                if (error.empty())
                    error = "unexpected " + token.suffix + " after the quoted name " + selector.text;
                return std::nullopt;
            }
        }
    } else if (!takeMatch(body, selector.match, selector.text, error)) {
        return std::nullopt;
    }

    if (!token.quoted && !body.empty() && body[0] == '@') {
        std::string rest = body.substr(1);
        if (rest.size() > 1 && rest.back() == ']') {
            const auto open = rest.rfind('[');
            // For `@Deck.cards[3]`, `rest` is 13 characters long with '[' at 10, so one character
            // from 11 is read and the entry is 3. A ']' without a '[' gives no count, so the erase
            // below always has a real position.
            auto k = open == std::string::npos ? std::nullopt
                                               : parseCount(rest.substr(open + 1, rest.size() - open - 2));
            if (!k) {
                error = "bad list entry in " + selector.text + " (write [K], K from 0)";
                return std::nullopt;
            }
            selector.entry = *k;
            rest.erase(open);
        }
        const auto dot = rest.find('.');
        selector.name = rest.substr(0, dot);
        if (!isIdentifier(selector.name)) {
            error = "bad type name in " + selector.text + " (write @Type, @Type.field or @Type.field[K])";
            return std::nullopt;
        }
        if (dot == std::string::npos) {
            if (selector.entry) {
                error = "a list entry needs a field: " + selector.text + " (write @Type.field[K])";
                return std::nullopt;
            }
            selector.kind = Kind::Type;
        } else {
            // Only the first dot splits, so `@A.b.c` gives the field "b.c", which isIdentifier
            // refuses.
            selector.field = rest.substr(dot + 1);
            if (!isIdentifier(selector.field)) {
                error = "bad field name in " + selector.text + " (write @Type.field or @Type.field[K])";
                return std::nullopt;
            }
            selector.kind = Kind::TypeField;
        }
        return selector;
    }

    if (body.empty()) {
        error = "empty object name in " + selector.text;
        return std::nullopt;
    }
    selector.name = body;
    selector.kind = body.find('/') == std::string::npos ? Kind::Name : Kind::Path;
    if (selector.kind == Kind::Path) {
        size_t start = 0;
        // The `<=` allows one more pass when a slash ends the path: for "A/" start becomes 2, the
        // size, and the empty last name is caught. "/A" and "A//B" fail the same way.
        while (start <= body.size()) {
            const auto slash = body.find('/', start);
            const auto end = slash == std::string::npos ? body.size() : slash;
            if (end == start) {
                error = "empty name in the path " + selector.text;
                return std::nullopt;
            }
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
    }
    return selector;
}

}  // namespace cardgame::sim
