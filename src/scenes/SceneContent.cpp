/*
 * Reads scenes.json from the assets directory and turns it into a checked SceneContent, or throws
 * ContentError at the first thing wrong. The helpers each check that a key exists and has the
 * right type before reading it, and report the file and the place in it. All the values are
 * required: a missing key is an error and does not fall back to the struct's default.
 */
#include "scenes/SceneContent.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/core/Assets.h"
#include "platform/core/ContentError.h"

namespace cardgame {

namespace {

using nlohmann::json;

// The result is a reference into the parsed document, so it can be used only while that document
// is alive. A root that is not an object is reported as a missing section.
const json& section(const json& j, const char* key, const std::string& file) {
    if (!j.contains(key) || !j.at(key).is_object()) throw ContentError(file, key, "must be an object");
    return j.at(key);
}

std::string link(const json& links, const char* key, const std::string& file) {
    if (!links.contains(key) || !links.at(key).is_string())
        throw ContentError(file, std::string("links.") + key, "must be a text");
    const std::string url = links.at(key).get<std::string>();
    // The comparison is case-sensitive, so a prefix in capitals is refused.
    if (!url.starts_with("https://") && !url.starts_with("http://"))
        throw ContentError(file, std::string("links.") + key, "must be an http or https address, found \"" + url + "\"");
    return url;
}

// Both limits are allowed values. A roomWidth of 6 passes, while 5 throws for "store.roomWidth"
// with the text "5.000000 is outside 6.000000..100.000000".
float number(const json& j, const char* key, const std::string& place, const std::string& file, float min, float max) {
    if (!j.contains(key) || !j.at(key).is_number())
        throw ContentError(file, place + "." + key, "must be a number");
    const float v = j.at(key).get<float>();
    if (v < min || v > max)
        throw ContentError(file, place + "." + key,
                           std::to_string(v) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return v;
}

}  // namespace

SceneContent loadSceneContent() {
    const std::string file = (assetsDirectory() / "scenes.json").string();
    std::ifstream in(file);
    if (!in) throw ContentError(file, "file", "cannot be opened");
    json j;
    try {
        j = json::parse(in);
    } catch (const json::parse_error& e) {
        // Syntax errors, including an empty file, are rethrown as ContentError, so callers meet
        // one error type for them.
        throw ContentError(file, "byte " + std::to_string(e.byte), "is not valid JSON");
    }
    SceneContent content;
    const json& links = section(j, "links", file);
    // The order must match the fields of Links, which are filled by position; all three are
    // strings, so a swap would still compile.
    content.links = {link(links, "privacyPolicy", file), link(links, "moreGames", file), link(links, "rateUs", file)};
    content.splashSeconds = number(section(j, "launch", file), "splashSeconds", "launch", file, 0.5f, 30);
    const json& room = section(j, "store", file);
    content.room.width = number(room, "roomWidth", "store", file, 6, 100);
    content.room.depth = number(room, "roomDepth", "store", file, 6, 100);
    content.room.wallHeight = number(room, "wallHeight", "store", file, 2, 10);
    content.room.doorWidth = number(room, "doorWidth", "store", file, 1, 6);
    content.room.eyeHeight = number(room, "eyeHeight", "store", file, 0.5f, 3);
    content.room.moveSpeed = number(room, "moveSpeed", "store", file, 0.5f, 10);
    // The checks run left to right and stop at the first failure, so size and elements are looked
    // at only once the value is known to be a list. Coordinates have no range, so negative ones
    // pass.
    const bool threeNumbers = room.contains("playerStart") && room.at("playerStart").is_array() &&
                              room.at("playerStart").size() == 3 &&
                              std::all_of(room.at("playerStart").begin(), room.at("playerStart").end(),
                                          [](const json& v) { return v.is_number(); });
    if (!threeNumbers) throw ContentError(file, "store.playerStart", "must be a list of three numbers");
    const json& start = room.at("playerStart");
    content.room.playerStart = {start[0].get<float>(), start[1].get<float>(), start[2].get<float>()};
    return content;
}

}  // namespace cardgame
