#include "puzzle/LevelTemplate.h"

#include <cmath>
#include <fstream>
#include <set>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"
#include "platform/core/ContentReader.h"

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

LevelStack readStack(const ContentNode& node) {
    if (!node.isObject()) node.fail("must be an object with capacity and pieces");
    node.allow({"capacity", "pieces"});
    LevelStack stack;
    stack.capacity = node.integer("capacity", 1, 16);
    const ContentNode pieces = node["pieces"];
    if (!pieces.isList()) pieces.fail("must be a list of piece kinds, bottom to top");
    for (size_t p = 0; p < pieces.size(); ++p) stack.pieces.push_back(pieces[p].asInt(0, 63));
    if (static_cast<int>(stack.pieces.size()) > stack.capacity)
        node.fail("holds " + std::to_string(stack.pieces.size()) + " pieces but its capacity is " +
                  std::to_string(stack.capacity));
    return stack;
}

}  // namespace

LevelTemplate readLevelTemplate(const ContentNode& root) {
    root.allow(
        {"nutsCount", "clearStack", "animUpTime", "animSwitchTime", "background", "stacks", "solution"});
    LevelTemplate level;
    level.nutsCount = root.integer("nutsCount", 1, 16);
    level.clearStack = root.integer("clearStack", 1, 32);
    level.animUpTime = root.real("animUpTime", 0, 10, level.animUpTime);
    level.animSwitchTime = root.real("animSwitchTime", 0, 10, level.animSwitchTime);
    if (root.has("background")) level.background = root.integer("background", 0, 99);
    if (root.has("solution")) {
        const ContentNode solution = root.object("solution");
        solution.allow({"moves"});
        level.solverMoves = solution.integer("moves", 0, 100000);
    }
    const ContentNode stacks = root["stacks"];
    if (!stacks.isList() || stacks.size() == 0) stacks.fail("must be a non-empty list of stacks");
    for (size_t i = 0; i < stacks.size(); ++i) level.stacks.push_back(readStack(stacks[i]));
    if (level.clearStack > static_cast<int>(level.stacks.size()))
        root["clearStack"].fail("asks for " + std::to_string(level.clearStack) +
                                " completed stacks but the level has " + std::to_string(level.stacks.size()));
    return level;
}

LevelTemplate parseLevelTemplate(std::string_view text, const std::string& file) {
    return readLevelTemplate(ContentReader::parse(text, file));
}

LevelTemplate loadLevelTemplate(const std::filesystem::path& file) {
    return readLevelTemplate(ContentReader::load(file));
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

bool staysInside(const std::string& resourcePath) {
    const std::filesystem::path path(resourcePath);
    if (resourcePath.empty() || path.has_root_path()) return false;
    for (const auto& part : path)
        if (part == "..") return false;
    return true;
}

std::filesystem::path levelFileFor(const std::filesystem::path& assetsDir, const std::string& resourcePath) {
    if (!staysInside(resourcePath))
        throw std::invalid_argument("the level path \"" + resourcePath +
                                    "\" leads outside the assets folder");
    return assetsDir / (resourcePath + ".json");
}

}  // namespace cardgame
