/*
 * Checks the order in which the data folder is chosen: an explicit folder, then XDG_DATA_HOME,
 * then a path under HOME. The environment is passed in as a lookup function, so the cases don't
 * depend on the variables of the machine running them.
 */
#include "platform/device/DataDirectory.h"

#include <gtest/gtest.h>

#include <map>

namespace cardgame::testing {
namespace {

TEST(DataDirectory, ChosenFolderThenXdgDataHomeThenHome) {
    struct Case {
        const char* name;
        std::filesystem::path chosen;
        std::map<std::string, std::string> environment;
        std::filesystem::path expected;
    };
    // A chosen folder is used exactly as given, while the other two get a suffix: /x/data becomes
    // /x/data/cardgame.
    const std::vector<Case> cases = {
        {"chosen folder wins", "/tmp/run 1", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/h"}}, "/tmp/run 1"},
        {"XDG_DATA_HOME", "", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/h"}}, "/x/data/cardgame"},
        {"home when XDG_DATA_HOME is unset", "", {{"HOME", "/home/ann"}}, "/home/ann/.local/share/cardgame"},
        {"empty XDG_DATA_HOME is ignored",
         "",
         {{"XDG_DATA_HOME", ""}, {"HOME", "/h"}},
         "/h/.local/share/cardgame"},
        {"relative XDG_DATA_HOME is ignored",
         "",
         {{"XDG_DATA_HOME", "data"}, {"HOME", "/h"}},
         "/h/.local/share/cardgame"},
    };
    for (const auto& c : cases) {
        const auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.environment.find(name);
            // An unset variable is reported as nullopt, which keeps it distinct from one that is
            // set but empty.
            if (it == c.environment.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(DataDirectory::resolve(c.chosen, lookup), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace cardgame::testing
