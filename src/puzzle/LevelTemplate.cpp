/*
 * Turns level files into LevelTemplate values and back. Loading parses the text, then checks each
 * field as it is read, so a template comes back only when its numbers are in range and its stacks
 * fit their capacities; the first fault ends the load with a ContentError that names the place.
 * Saving goes through toJson and uses the same keys, so a written level can be read again.
 */
#include "puzzle/LevelTemplate.h"

#include <cmath>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace cardgame {

using nlohmann::json;

int LevelTemplate::pieceCount() const {
    int n = 0;
    for (const auto& s : stacks) n += static_cast<int>(s.pieces.size());
    return n;
}

// The set drops repeats, so pieces 3, 3, 5 spread over the stacks count as 2 kinds.
int LevelTemplate::kindCount() const {
    std::set<int> kinds;
    for (const auto& s : stacks) kinds.insert(s.pieces.begin(), s.pieces.end());
    return static_cast<int>(kinds.size());
}

namespace {

// Both bounds are inclusive. The place is where the object sits in the file, so a bad capacity in
// the first stack is reported at "stacks[0].capacity".
int intField(const json& j, const char* key, const std::string& file, const std::string& place, int min, int max) {
    if (!j.contains(key)) throw ContentError(file, place, std::string("\"") + key + "\" is missing");
    const json& v = j.at(key);
    // A number written as 4.0 is refused too, since JSON parsing keeps it as a float.
    if (!v.is_number_integer())
        throw ContentError(file, place + "." + key, "must be a whole number, found " + v.dump());
    const int value = v.get<int>();
    if (value < min || value > max)
        throw ContentError(file, place + "." + key,
                           std::to_string(value) + " is outside " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

// Optional, unlike intField: a missing key gives the fallback, while a key that is present must
// hold a number from 0 to 10, both ends allowed.
float secondsField(const json& j, const char* key, const std::string& file, float fallback) {
    if (!j.contains(key)) return fallback;
    const json& v = j.at(key);
    if (!v.is_number() || v.get<double>() < 0 || v.get<double>() > 10)
        throw ContentError(file, key, "must be a number of seconds from 0 to 10, found " + v.dump());
    return v.get<float>();
}

}  // namespace

LevelTemplate parseLevelTemplate(const json& j, const std::string& file) {
    if (!j.is_object()) throw ContentError(file, "top level", "must be an object");
    LevelTemplate level;
    level.nutsCount = intField(j, "nutsCount", file, "top level", 1, 16);
    level.clearStack = intField(j, "clearStack", file, "top level", 1, 32);
    // The fallback is the value the new template already holds, so the defaults live only in the
    // struct.
    level.animUpTime = secondsField(j, "animUpTime", file, level.animUpTime);
    level.animSwitchTime = secondsField(j, "animSwitchTime", file, level.animSwitchTime);
    if (j.contains("background")) level.background = intField(j, "background", file, "top level", 0, 99);
    // The solution object may be left out, but once present it must hold "moves".
    if (j.contains("solution"))
        level.solverMoves = intField(j.at("solution"), "moves", file, "solution", 0, 100000);

    // An empty list is refused here, so later code can count on at least one stack.
    if (!j.contains("stacks") || !j.at("stacks").is_array() || j.at("stacks").empty())
        throw ContentError(file, "stacks", "must be a non-empty list of stacks");
    const json& stacks = j.at("stacks");
    for (size_t i = 0; i < stacks.size(); ++i) {
        const std::string place = "stacks[" + std::to_string(i) + "]";
        const json& s = stacks[i];
        if (!s.is_object()) throw ContentError(file, place, "must be an object with capacity and pieces");
        LevelStack stack;
        stack.capacity = intField(s, "capacity", file, place, 1, 16);
        if (!s.contains("pieces") || !s.at("pieces").is_array())
            throw ContentError(file, place + ".pieces", "must be a list of piece kinds, bottom to top");
        const json& pieces = s.at("pieces");
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (!pieces[p].is_number_integer() || pieces[p].get<int>() < 0 || pieces[p].get<int>() > 63)
                throw ContentError(file, place + ".pieces[" + std::to_string(p) + "]",
                                   "must be a piece kind from 0 to 63, found " + pieces[p].dump());
            stack.pieces.push_back(pieces[p].get<int>());
        }
        // A full stack passes: 4 pieces in a capacity of 4 are fine, 5 are not. The scene builder
        // relies on this to have a slot for each piece.
        if (static_cast<int>(stack.pieces.size()) > stack.capacity)
            throw ContentError(file, place, "holds " + std::to_string(stack.pieces.size()) +
                                                " pieces but its capacity is " + std::to_string(stack.capacity));
        level.stacks.push_back(std::move(stack));
    }
    // This has to wait until all stacks are read, as it compares the goal with their number.
    if (level.clearStack > static_cast<int>(level.stacks.size()))
        throw ContentError(file, "clearStack", "asks for " + std::to_string(level.clearStack) +
                                                   " completed stacks but the level has " +
                                                   std::to_string(level.stacks.size()));
    return level;
}

LevelTemplate loadLevelTemplate(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file.string(), "file", "cannot be opened");
    json j;
    // Only syntax errors are caught and reworded with their byte position; faults in the content
    // come from parseLevelTemplate outside the try.
    try {
        j = json::parse(in);
    } catch (const json::parse_error& e) {
        throw ContentError(file.string(), "byte " + std::to_string(e.byte), "is not valid JSON");
    }
    return parseLevelTemplate(j, file.string());
}

json toJson(const LevelTemplate& level) {
    json j;
    j["nutsCount"] = level.nutsCount;
    j["clearStack"] = level.clearStack;
    // Milliseconds are all a designer sets; keep the file free of float noise.
    auto seconds = [](float v) { return std::round(static_cast<double>(v) * 1000.0) / 1000.0; };
    j["animUpTime"] = seconds(level.animUpTime);
    j["animSwitchTime"] = seconds(level.animSwitchTime);
    // Unset optionals write no key, which parsing reads back as unset.
    if (level.background) j["background"] = *level.background;
    json stacks = json::array();
    for (const auto& s : level.stacks) stacks.push_back({{"capacity", s.capacity}, {"pieces", s.pieces}});
    j["stacks"] = stacks;
    if (level.solverMoves) j["solution"] = {{"moves", *level.solverMoves}};
    return j;
}

void saveLevelTemplate(const LevelTemplate& level, const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file);
    out << toJson(level).dump(2) << "\n";
    if (!out) throw ContentError(file.string(), "file", "cannot be written");
}

// The extension is joined to the text before the path is built, so a dot inside a level name would
// stay untouched.
std::filesystem::path levelFileFor(const std::filesystem::path& assetsDir, const std::string& resourcePath) {
    return assetsDir / (resourcePath + ".json");
}

}  // namespace cardgame
