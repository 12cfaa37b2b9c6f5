#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "autoplay/Cashier.h"
#include "autoplay/ScreenReader.h"
#include "autoplay/StateHash.h"
#include "autoplay/TaskList.h"

namespace cardgame::autoplay {
namespace {

TEST(StateHash, IsFnv1a64InSixteenDigits) {
    EXPECT_EQ(hexDigits(stateHash("")), "cbf29ce484222325");
    EXPECT_EQ(hexDigits(stateHash("a")), "af63dc4c8601ec8c");
    EXPECT_EQ(hexDigits(stateHash("foobar")), "85944171f73967e8");
    EXPECT_EQ(hexDigits(0x1), "0000000000000001");
}

TEST(ScreenReader, ReadsTheDisplayedAmounts) {
    struct Case {
        const char* text;
        std::optional<long> cents;
    };
    const std::vector<Case> cases = {
        {"$64.00", 6400}, {"$ 36.00", 3600}, {"$ -2.00", -200}, {"-$2.50", -250}, {"$8", 800},
        {"$1,250.5", 125050}, {"", std::nullopt}, {"Items in Box : 9", std::nullopt}, {"$", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ScreenReader::parseAmount(c.text), c.cents) << c.text;
}

TEST(Cashier, ChangeIsLaidOutInTheFewestNotes) {
    EXPECT_EQ(Cashier::notesFor(0), std::vector<int>{});
    EXPECT_EQ(Cashier::notesFor(3800), (std::vector<int>{20, 10, 5, 1, 1, 1}));
    EXPECT_EQ(Cashier::notesFor(12900), (std::vector<int>{50, 50, 20, 5, 1, 1, 1, 1}));
    EXPECT_EQ(Cashier::notesFor(50), std::vector<int>{1});  // a part of a dollar as a whole one
}

TEST(TaskList, PlannedTasksGoRightAfterTheOneRunningInTheirOrder) {
    TaskList tasks;
    std::vector<std::string> ran;
    int waits = 0;
    tasks.add("plan", [&] {
        tasks.next("a", [&] { ran.push_back("a"); return true; });
        tasks.next("b", [&] { ran.push_back("b"); return ++waits == 2; });
        ran.push_back("plan");
        return true;
    });
    tasks.add("last", [&] { ran.push_back("last"); return true; });
    while (tasks.step()) {
    }
    EXPECT_EQ(ran, (std::vector<std::string>{"plan", "a", "b", "b", "last"}));
}

TEST(TaskList, ClearingFromARunningTaskEndsThePlan) {
    TaskList tasks;
    int after = 0;
    tasks.add("stop", [&] { tasks.clear(); return false; });
    tasks.add("after", [&] { return ++after > 0; });
    EXPECT_TRUE(tasks.step());
    EXPECT_FALSE(tasks.step());
    EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace cardgame::autoplay
