#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/Math.h"

namespace cardgame {

// One value of a content file, with the file's name and the value's place in it ("store.hud.cash",
// "stacks[3].pieces[1]"), so every read that finds a wrong value throws a ContentError that says
// `file: place: what is wrong`. Nodes share the parsed document and may outlive the reader that made
// them.
//
// Loaders read a whole file into a local value and return it only when every read succeeded: a bad
// value never leaves half a content struct behind.
class ContentNode {
  public:
    // Ordered, so objects keep the order of the file (widgets are drawn in the order they are listed).
    using Json = nlohmann::ordered_json;

    const std::string& file() const { return document_->file; }
    // "top level" for the document itself.
    std::string place() const { return place_.empty() ? "top level" : place_; }
    const Json& json() const { return *value_; }

    bool isObject() const { return value_->is_object(); }
    bool isList() const { return value_->is_array(); }
    bool has(std::string_view key) const;
    // Keys of an object in the order of the file; none for anything else.
    std::vector<std::string> keys() const;
    size_t size() const;

    // A child; a missing key or index throws, naming the place where it should be.
    ContentNode operator[](std::string_view key) const;
    ContentNode operator[](size_t index) const;
    // The object at `key` (the node itself must be an object).
    ContentNode object(std::string_view key) const;
    // The items of the list at `key`, each a node of its own; the list's length must lie in range.
    std::vector<ContentNode> list(std::string_view key, size_t minSize = 0, size_t maxSize = SIZE_MAX) const;
    // Every key of an object that is not in `allowed` is an error: a misspelt key is not ignored.
    void allow(std::initializer_list<std::string_view> allowed) const;

    // Reads of the node itself.
    double asNumber(double min, double max) const;
    float asFloat(float min, float max) const { return static_cast<float>(asNumber(min, max)); }
    int asInt(int min, int max) const;
    bool asFlag() const;
    std::string asText() const;
    std::string asNonEmptyText() const;
    // An http or https address.
    std::string asLink() const;
    Vec2 asVec2() const;
    Vec3 asVec3() const;
    // The same, with every number in [min, max].
    Vec2 asVec2(float min, float max) const;
    Vec3 asVec3(float min, float max) const;
    // Three or four numbers from 0 to 1: red, green, blue and an optional alpha (1 when left out).
    Vec4 asColour() const;

    // Reads of a key of an object node; the key must be there.
    double number(std::string_view key, double min, double max) const {
        return (*this)[key].asNumber(min, max);
    }
    float real(std::string_view key, float min, float max) const { return (*this)[key].asFloat(min, max); }
    int integer(std::string_view key, int min, int max) const { return (*this)[key].asInt(min, max); }
    bool flag(std::string_view key) const { return (*this)[key].asFlag(); }
    std::string text(std::string_view key) const { return (*this)[key].asText(); }
    std::string link(std::string_view key) const { return (*this)[key].asLink(); }
    Vec2 vec2(std::string_view key) const { return (*this)[key].asVec2(); }
    Vec3 vec3(std::string_view key) const { return (*this)[key].asVec3(); }
    Vec2 vec2(std::string_view key, float min, float max) const { return (*this)[key].asVec2(min, max); }
    Vec3 vec3(std::string_view key, float min, float max) const { return (*this)[key].asVec3(min, max); }
    Vec4 colour(std::string_view key) const { return (*this)[key].asColour(); }

    // The same, with a value to use when the key is left out.
    float real(std::string_view key, float min, float max, float fallback) const;
    int integer(std::string_view key, int min, int max, int fallback) const;
    bool flag(std::string_view key, bool fallback) const;

    // An error at this node's place, for checks a loader makes itself (two lists of unequal length).
    [[nodiscard]] ContentError error(const std::string& problem) const;
    [[noreturn]] void fail(const std::string& problem) const { throw error(problem); }

  private:
    friend class ContentReader;
    struct Document {
        std::string file;
        Json root;
    };

    ContentNode(std::shared_ptr<const Document> document, const Json* value, std::string place)
        : document_(std::move(document)), value_(value), place_(std::move(place)) {}
    std::string childPlace(std::string_view key) const;
    std::string found() const;
    std::vector<float> numbers(size_t minCount, size_t maxCount, const char* expected) const;
    std::vector<float> numbers(size_t count, const char* expected, float min, float max) const;

    std::shared_ptr<const Document> document_;
    const Json* value_;
    std::string place_;
};

// The one way the game reads its content files (JSON under assets/ and the settings a user writes).
class ContentReader {
  public:
    // Reads and parses a file; a file that cannot be read or is not JSON throws, naming the line.
    static ContentNode load(const std::filesystem::path& file);
    // Parses text that came from `file` (tests, or a file already in memory).
    static ContentNode parse(std::string_view text, const std::string& file);
    // The content file at `name` under the assets directory.
    static ContentNode asset(const std::string& name);
    // A document already parsed (a program's own values, or a test's), read as if it came from `file`.
    static ContentNode from(ContentNode::Json document, const std::string& file);
};

}  // namespace cardgame
