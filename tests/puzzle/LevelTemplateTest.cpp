#include "puzzle/LevelTemplate.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/ContentError.h"

namespace cardgame {
namespace {

using nlohmann::json;

// Four pieces of kind 0 are split 3 and 1 over two stacks of four places, so one move completes
// the set, as the solution entry says.
json valid() {
    return json::parse(R"({"nutsCount": 4, "clearStack": 1, "animUpTime": 0.2, "animSwitchTime": 0.15,
                           "stacks": [{"capacity": 4, "pieces": [0, 0, 0]}, {"capacity": 4, "pieces": [0]}],
                           "solution": {"moves": 1}})");
}

TEST(LevelTemplate, RoundTrips) {
    const LevelTemplate level = parseLevelTemplate(valid().dump(), "Level 1.json");
    EXPECT_EQ(level.stacks.size(), 2u);
    EXPECT_EQ(level.stacks[0].pieces, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(level.solverMoves, 1);
    EXPECT_EQ(toJson(level), valid());
}

TEST(LevelTemplate, RejectsMalformedFilesNamingThePlace) {
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        const char* place;
    };
    const Case cases[] = {
        {"no stacks", [](json& j) { j.erase("stacks"); }, "stacks"},
        {"overfull stack",
         [](json& j) {
             j["stacks"][1]["pieces"] = {0, 0, 0, 0, 0};
         },
         "stacks[1]"},
        {"text piece", [](json& j) { j["stacks"][0]["pieces"][2] = "red"; }, "stacks[0].pieces[2]"},
        {"missing nutsCount", [](json& j) { j.erase("nutsCount"); }, "nutsCount"},
        {"misspelt key", [](json& j) { j["animUptime"] = 0.3; }, "animUptime"},
        {"misspelt stack key", [](json& j) { j["stacks"][0]["peices"] = json::array(); }, "stacks[0].peices"},
        {"not an object", [](json& j) { j = json::array(); }, "top level"},
        {"negative time", [](json& j) { j["animUpTime"] = -1; }, "animUpTime"},
        {"clearStack above stacks", [](json& j) { j["clearStack"] = 3; }, "clearStack"},
        {"fractional capacity", [](json& j) { j["stacks"][0]["capacity"] = 4.5; }, "stacks[0].capacity"},
        {"piece kind past the int range", [](json& j) { j["stacks"][0]["pieces"][0] = 4294967296LL; },
         "stacks[0].pieces[0]"},
    };
    for (const auto& c : cases) {
        json j = valid();
        c.spoil(j);
        try {
            parseLevelTemplate(j.dump(), "Level 9.json");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "Level 9.json") << c.what;
            EXPECT_EQ(e.place(), c.place) << c.what << ": " << e.what();
        }
    }
    // A number no double holds is named where it stands.
    try {
        parseLevelTemplate(R"({"nutsCount": 1e999})", "Level 9.json");
        ADD_FAILURE() << "1e999 was accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.place(), "line 1, column 15") << e.what();
    }
}

TEST(LevelTemplate, ResourcePathMapsToAFileUnderAssets) {
    EXPECT_EQ(levelFileFor("/a", "Levels_Cube/Level 17"),
              std::filesystem::path("/a/Levels_Cube/Level 17.json"));
    for (const char* outside : {"../Levels/Level 1", "Levels/../../etc/passwd", "/etc/passwd", ""})
        EXPECT_THROW(levelFileFor("/a", outside), std::invalid_argument) << outside;
}

}  // namespace
}  // namespace cardgame
