#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <thread>

#include "sim/SimCommand.h"

namespace cardgame::sim {
namespace {

struct Day {
    int code = 0;
    std::string out, err;
};

Day playDay(uint64_t seed, int customers, bool fresh = false) {
    SimOptions options;
    options.autoplay = true;
    options.fresh = fresh;
    options.seed = seed;
    options.customers = customers;
    std::ostringstream out, err;
    const int code = runSim(options, out, err);
    return {code, out.str(), err.str()};
}

std::string lastLine(const std::string& text) {
    const size_t end = text.find_last_not_of('\n');
    const size_t start = text.rfind('\n', end);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start == std::string::npos ? 0 : start + 1) + 1);
}

// A short day played twice with one seed: both hold their checks and end in the same state.
TEST(AutoplayDay, OneSeedPlaysOneDay) {
    // Side by side: each day has a runtime of its own and shares nothing with the other.
    Day first, second;
    std::thread other([&] { second = playDay(3, 2); });
    first = playDay(3, 2);
    other.join();
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("customers came in"), std::string::npos) << first.out;
    EXPECT_TRUE(std::regex_match(lastLine(first.out), std::regex("[0-9a-f]{16}"))) << first.out;
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_EQ(lastLine(first.out), lastLine(second.out));
}

// A new install: the day starts with the guide's intro panels and its seven tasks, and the guide is
// finished by the time the day ends (the bot fails the day otherwise).
TEST(AutoplayDay, AFreshInstallPlaysTheGuideThroughIntoTheDay) {
    const Day day = playDay(3, 2, true);
    ASSERT_EQ(day.code, 0) << day.out << day.err;
    EXPECT_TRUE(std::regex_match(lastLine(day.out), std::regex("[0-9a-f]{16}"))) << day.out;
}

}  // namespace
}  // namespace cardgame::sim
