#include "puzzle/LevelTemplateLoader.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "platform/core/Assets.h"
#include "platform/core/ContentError.h"
#include "puzzle/Container.h"
#include "puzzle/Nut.h"
#include "puzzle/Player.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

struct Series {
    PuzzleSeries series;
    const char* folder;
    // The exact number of level files expected for the series; the loop below counts from 1 up to
    // it.
    int shipped;
};
constexpr Series kSeries[] = {{PuzzleSeries::Nuts, "Levels", 60}, {PuzzleSeries::Cube, "Levels_Cube", 40}};

TEST(LevelTemplateLoader, EveryShippedLevelBuildsTheStacksOfItsFile) {
    World world;
    addLevelLoaders(world.runtime(), assetsDirectory());
    for (const Series& s : kSeries) {
        ASSERT_EQ(countLevelFiles(assetsDirectory(), s.series), s.shipped) << s.folder;
        for (int n = 1; n <= s.shipped; ++n) {
            const std::string path = std::string(s.folder) + "/Level " + std::to_string(n);
            // The file is also parsed directly here, which gives the design that the built object
            // is measured against.
            const LevelTemplate design = loadLevelTemplate(levelFileFor(assetsDirectory(), path));
            const Ref<GameObject> made = world->resources().load(path);
            ASSERT_TRUE(made) << path;
            EXPECT_EQ(made->name(), "Level " + std::to_string(n));
            const Ref<Player> player = made->getComponent<Player>();
            ASSERT_TRUE(player) << path;
            EXPECT_EQ(player->nutsCount, design.nutsCount) << path;
            EXPECT_EQ(player->clearStack, design.clearStack) << path;
            const auto stacks = made->getComponentsInChildren<Container>(true);
            ASSERT_EQ(stacks.size(), design.stacks.size()) << path;
            // Containers are matched to the file's stacks by index, so they must come back in file
            // order.
            for (size_t i = 0; i < stacks.size(); ++i) {
                const Container& c = *stacks[i];
                EXPECT_EQ(c.stackCapacity, design.stacks[i].capacity) << path;
                // Pos has one object for each place, filled or not: a stack of capacity 4 with
                // three pieces still has four.
                EXPECT_EQ(c.Pos.size(), static_cast<size_t>(design.stacks[i].capacity)) << path;
                EXPECT_FLOAT_EQ(c.animUpTime, design.animUpTime) << path;
                EXPECT_FLOAT_EQ(c.animSwitchTime, design.animSwitchTime) << path;
                std::vector<int> kinds;
                for (size_t p = 0; p < c.stack->transform().children().size(); ++p) {
                    GameObject* piece = c.stack->transform().children()[p];
                    kinds.push_back(piece->getComponent<Nut>()->nutId);
                    // Piece p must stand on place p in world space; the small distance allows for
                    // rounding.
                    EXPECT_LT(glm::distance(piece->transform().position(), c.Pos[p]->transform().position()),
                              1e-4f);
                }
                EXPECT_EQ(kinds, design.stacks[i].pieces) << path << " stack " << i;
            }
        }
    }
}

TEST(LevelTemplateLoader, AMissingLevelGivesNothingAndAMalformedOneSaysWhereItIsWrong) {
    const auto dir =
        std::filesystem::temp_directory_path() / ("cardgame-levels-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "Levels");
    for (int n : {1, 2, 4}) std::ofstream(dir / "Levels" / ("Level " + std::to_string(n) + ".json")) << "{}";
    std::ofstream(dir / "Levels" / "Level 1.json")
        << R"({"nutsCount": 4, "clearStack": 1, "stacks": [{"capacity": 2, "pieces": [0, 0, 0]}]})";
    World world;
    addLevelLoaders(world.runtime(), dir);
    EXPECT_EQ(countLevelFiles(dir, PuzzleSeries::Nuts), 2) << "numbered from 1 without gaps";
    EXPECT_EQ(countLevelFiles(dir, PuzzleSeries::Cube), 0);
    EXPECT_FALSE(world->resources().load("Levels/Level 3"));
    EXPECT_FALSE(world->resources().load("Levels_Cube/Level 1"));
    // A level file beside the assets folder is never reached through the series folder.
    std::ofstream(dir / "Level 9.json")
        << R"({"nutsCount": 1, "clearStack": 1, "stacks": [{"capacity": 1, "pieces": [0]}]})";
    EXPECT_FALSE(world->resources().load("Levels/../Level 9"));
    EXPECT_TRUE(world->log().contains("Refused the level path \"Levels/../Level 9\""));
    try {
        world->resources().load("Levels/Level 1");
        ADD_FAILURE() << "a stack over its capacity loaded";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Level 1.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("stacks[0]"), std::string::npos) << e.what();
    }
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace cardgame::testing
