#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace cardgame {

class ContentNode;

// One stack of a puzzle level as designed: its capacity and its pieces, bottom to top, by kind.
struct LevelStack {
    int capacity = 4;
    std::vector<int> pieces;
};

// A sort-puzzle level as stored in assets/Levels*/Level N.json.
struct LevelTemplate {
    std::vector<LevelStack> stacks;
    int nutsCount = 4;   // pieces of one kind that complete a stack
    int clearStack = 1;  // completed stacks that win the level
    float animUpTime = 0.2f;
    float animSwitchTime = 0.15f;
    std::optional<int> background;
    std::optional<int> solverMoves;  // the verified solution's length

    int pieceCount() const;
    int kindCount() const;
};

// Reads and checks a level file; throws ContentError naming the file, the place and the fault. Keys
// a level file cannot hold are faults too, so a misspelt key is not silently left at its default.
LevelTemplate loadLevelTemplate(const std::filesystem::path& file);
// The same, from the text of a level file or a node that holds one.
LevelTemplate parseLevelTemplate(std::string_view text, const std::string& file);
LevelTemplate readLevelTemplate(const ContentNode& root);
nlohmann::json toJson(const LevelTemplate& level);
void saveLevelTemplate(const LevelTemplate& level, const std::filesystem::path& file);

// "Levels/Level 12" → <assets>/Levels/Level 12.json; the series folders are "Levels" and "Levels_Cube".
// A path that could reach outside the assets folder (absolute, or with a ".." part) throws
// std::invalid_argument.
std::filesystem::path levelFileFor(const std::filesystem::path& assetsDir, const std::string& resourcePath);
// Whether a resource path stays inside the folder it is resolved in.
bool staysInside(const std::string& resourcePath);

}  // namespace cardgame
