#include "platform/core/ContentReader.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Assets.h"
#include "platform/core/FileKind.h"

namespace cardgame {

namespace {

std::string show(double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", v);
    return buffer;
}

std::string range(double min, double max) {
    return "from " + show(min) + " to " + show(max);
}

// "line 3, column 14" (both counted from 1) for a byte offset (from 0) into the text.
std::string lineAndColumn(std::string_view text, size_t byte) {
    byte = std::min(byte, text.size());
    const std::string_view before = text.substr(0, byte);
    const size_t line = 1 + static_cast<size_t>(std::count(before.begin(), before.end(), '\n'));
    const size_t lastBreak = before.rfind('\n');
    const size_t column = lastBreak == std::string_view::npos ? byte + 1 : byte - lastBreak;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

}  // namespace

// ---- structure ----

bool ContentNode::has(std::string_view key) const {
    return value_->is_object() && value_->contains(key);
}

std::vector<std::string> ContentNode::keys() const {
    std::vector<std::string> out;
    if (value_->is_object())
        for (const auto& item : value_->items()) out.push_back(item.key());
    return out;
}

size_t ContentNode::size() const {
    return value_->is_array() || value_->is_object() ? value_->size() : 0;
}

ContentNode ContentNode::operator[](std::string_view key) const {
    if (!value_->is_object()) fail("must be an object, found " + found());
    const auto it = value_->find(key);
    if (it == value_->end()) throw ContentError(file(), childPlace(key), "is missing");
    return ContentNode(document_, &*it, childPlace(key));
}

ContentNode ContentNode::operator[](size_t index) const {
    if (!value_->is_array()) fail("must be a list, found " + found());
    const std::string at = place_ + "[" + std::to_string(index) + "]";
    if (index >= value_->size())
        throw ContentError(file(), at,
                           "is missing (the list has " + std::to_string(value_->size()) + " items)");
    return ContentNode(document_, &(*value_)[index], at);
}

ContentNode ContentNode::object(std::string_view key) const {
    ContentNode child = (*this)[key];
    if (!child.isObject()) child.fail("must be an object, found " + child.found());
    return child;
}

std::vector<ContentNode> ContentNode::list(std::string_view key, size_t minSize, size_t maxSize) const {
    const ContentNode child = (*this)[key];
    if (!child.isList()) child.fail("must be a list, found " + child.found());
    const size_t n = child.value_->size();
    if (n < minSize || n > maxSize) {
        const std::string wanted = maxSize == SIZE_MAX ? "at least " + std::to_string(minSize)
                                   : minSize == maxSize
                                       ? std::to_string(minSize)
                                       : std::to_string(minSize) + " to " + std::to_string(maxSize);
        child.fail("must hold " + wanted + " items, found " + std::to_string(n));
    }
    std::vector<ContentNode> items;
    items.reserve(n);
    for (size_t i = 0; i < n; ++i) items.push_back(child[i]);
    return items;
}

void ContentNode::allow(std::initializer_list<std::string_view> allowed) const {
    if (!value_->is_object()) fail("must be an object, found " + found());
    for (const auto& item : value_->items())
        if (std::find(allowed.begin(), allowed.end(), item.key()) == allowed.end())
            throw ContentError(file(), childPlace(item.key()), "is not a key this place can hold");
}

// ---- values ----

double ContentNode::asNumber(double min, double max) const {
    if (!value_->is_number()) fail("must be a number " + range(min, max) + ", found " + found());
    const double v = value_->get<double>();
    if (!(v >= min && v <= max)) fail(found() + " is outside the range " + range(min, max));
    return v;
}

int ContentNode::asInt(int min, int max) const {
    if (!value_->is_number_integer())
        fail("must be a whole number " + range(min, max) + ", found " + found());
    const auto v = value_->get<long long>();
    if (v < min || v > max) fail(found() + " is outside the range " + range(min, max));
    return static_cast<int>(v);
}

bool ContentNode::asFlag() const {
    if (!value_->is_boolean()) fail("must be true or false, found " + found());
    return value_->get<bool>();
}

std::string ContentNode::asText() const {
    if (!value_->is_string()) fail("must be a text, found " + found());
    return value_->get<std::string>();
}

std::string ContentNode::asNonEmptyText() const {
    std::string s = asText();
    if (s.empty()) fail("must not be empty");
    return s;
}

std::string ContentNode::asLink() const {
    std::string url = asText();
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        fail("must be an http or https address, found " + found());
    return url;
}

std::vector<float> ContentNode::numbers(size_t minCount, size_t maxCount, const char* expected) const {
    const bool ok = value_->is_array() && value_->size() >= minCount && value_->size() <= maxCount &&
                    std::all_of(value_->begin(), value_->end(), [](const Json& v) {
                        return v.is_number() && std::isfinite(v.get<double>()) &&
                               std::abs(v.get<double>()) <= std::numeric_limits<float>::max();
                    });
    if (!ok) fail(std::string("must be ") + expected + ", found " + found());
    std::vector<float> out;
    for (const Json& v : *value_) out.push_back(v.get<float>());
    return out;
}

std::vector<float> ContentNode::numbers(size_t count, const char* expected, float min, float max) const {
    const std::string wanted = std::string(expected) + " " + range(min, max);
    std::vector<float> v = numbers(count, count, wanted.c_str());
    if (std::any_of(v.begin(), v.end(), [&](float n) { return n < min || n > max; }))
        fail("must be " + wanted + ", found " + found());
    return v;
}

Vec2 ContentNode::asVec2() const {
    const auto v = numbers(2, 2, "a list of two numbers");
    return {v[0], v[1]};
}

Vec3 ContentNode::asVec3() const {
    const auto v = numbers(3, 3, "a list of three numbers");
    return {v[0], v[1], v[2]};
}

Vec2 ContentNode::asVec2(float min, float max) const {
    const auto v = numbers(2, "a list of two numbers", min, max);
    return {v[0], v[1]};
}

Vec3 ContentNode::asVec3(float min, float max) const {
    const auto v = numbers(3, "a list of three numbers", min, max);
    return {v[0], v[1], v[2]};
}

Vec4 ContentNode::asColour() const {
    const auto v = numbers(3, 4, "a colour: three or four numbers from 0 to 1 (red, green, blue, alpha)");
    if (std::any_of(v.begin(), v.end(), [](float c) { return c < 0 || c > 1; }))
        fail("must be a colour: three or four numbers from 0 to 1 (red, green, blue, alpha), found " +
             found());
    return {v[0], v[1], v[2], v.size() == 4 ? v[3] : 1.0f};
}

float ContentNode::real(std::string_view key, float min, float max, float fallback) const {
    return has(key) ? real(key, min, max) : fallback;
}

int ContentNode::integer(std::string_view key, int min, int max, int fallback) const {
    return has(key) ? integer(key, min, max) : fallback;
}

bool ContentNode::flag(std::string_view key, bool fallback) const {
    return has(key) ? flag(key) : fallback;
}

ContentError ContentNode::error(const std::string& problem) const {
    return ContentError(file(), place(), problem);
}

std::string ContentNode::childPlace(std::string_view key) const {
    return place_.empty() ? std::string(key) : place_ + "." + std::string(key);
}

std::string ContentNode::found() const {
    std::string s = value_->dump();
    if (s.size() > 60) s = s.substr(0, 57) + "...";
    return s;
}

// ---- files ----

ContentNode ContentReader::load(const std::filesystem::path& file) {
    // Opening a FIFO (or a device) to read it would wait for a writer, for ever if none comes.
    if (const auto kind = nonRegularKind(file))
        throw ContentError(file.string(), "file", "is " + *kind + ", not a regular file");
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(file.string(), "file", "cannot be opened");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(file.string(), "file", "cannot be read");
    return parse(text.str(), file.string());
}

ContentNode ContentReader::parse(std::string_view text, const std::string& file) {
    ContentNode::Json document;
    try {
        document = ContentNode::Json::parse(text);
    } catch (const ContentNode::Json::parse_error& e) {
        throw ContentError(file, lineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1), "is not valid JSON");
    } catch (const ContentNode::Json::exception& e) {
        // A number too large for a double (1e999) is refused while parsing, without a place: find it.
        const std::string what = e.what();
        const size_t open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open) {
            const std::string number = what.substr(open + 1, close - open - 1);
            if (const size_t at = text.find(number); !number.empty() && at != std::string_view::npos)
                throw ContentError(file, lineAndColumn(text, at),
                                   "the number " + number + " is too large to read");
        }
        throw ContentError(file, "file", "holds a value that cannot be read (" + what + ")");
    }
    return from(std::move(document), file);
}

ContentNode ContentReader::from(ContentNode::Json document, const std::string& file) {
    auto shared = std::make_shared<ContentNode::Document>();
    shared->file = file;
    shared->root = std::move(document);
    const ContentNode::Json* root = &shared->root;
    return ContentNode(std::move(shared), root, "");
}

ContentNode ContentReader::asset(const std::string& name) {
    return load(assetsDirectory() / name);
}

}  // namespace cardgame
