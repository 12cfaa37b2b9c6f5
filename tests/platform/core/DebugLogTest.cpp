#include "platform/core/DebugLog.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace cardgame {
namespace {

std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class DebugLogFile : public ::testing::Test {
  protected:
    DebugLogFile()
        : dir(std::filesystem::temp_directory_path() / ("debuglog-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir);
    }
    ~DebugLogFile() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
};

// The file gets what was written before it was chosen and everything after, each line flushed as it
// goes (another process can read it while the game runs), and nothing goes to stdout.
TEST_F(DebugLogFile, KeepsEveryLineFlushedAndNothingOnStdout) {
    const auto file = dir / "data" / "debug.log";  // the folder is made
    DebugLog log;
    log.write("before");
    ::testing::internal::CaptureStdout();
    ASSERT_TRUE(log.keepFile(file));
    log.write("after");
    std::thread worker([&] { log.write("from a worker"); });
    worker.join();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(log.file(), file);

    const std::string text = readAll(file);
    std::istringstream lines(text);
    std::vector<std::string> got;
    for (std::string line; std::getline(lines, line);) {
        double seconds = -1;
        char rest[64] = {};
        ASSERT_EQ(std::sscanf(line.c_str(), "%lf %63[^\n]", &seconds, rest), 2) << line;
        EXPECT_GE(seconds, 0);
        got.push_back(rest);
    }
    EXPECT_EQ(got, (std::vector<std::string>{"before", "after", "from a worker"}));
    EXPECT_EQ(log.lines(), got);
}

// A relaunch starts a fresh file and keeps the run before's beside it; a file that cannot be made
// leaves the log in memory only.
TEST_F(DebugLogFile, KeepsThePreviousRunAndRefusesAnUnwritablePlace) {
    const auto file = dir / "debug.log";
    {
        DebugLog first;
        ASSERT_TRUE(first.keepFile(file));
        first.write("first run");
    }
    {
        DebugLog second;
        ASSERT_TRUE(second.keepFile(file));
        second.write("second run");
    }
    EXPECT_EQ(DebugLog::previousFileOf(file), dir / "debug.previous.log");
    EXPECT_NE(readAll(file).find("second run"), std::string::npos);
    EXPECT_EQ(readAll(file).find("first run"), std::string::npos);
    EXPECT_NE(readAll(dir / "debug.previous.log").find("first run"), std::string::npos);

    DebugLog log;
    std::ofstream(dir / "plain-file") << "x";
    EXPECT_FALSE(log.keepFile(dir / "plain-file" / "debug.log"));
    EXPECT_TRUE(log.file().empty());
    log.write("still kept");
    EXPECT_TRUE(log.contains("still kept"));
}

// A long run keeps only the latest lines in memory, however many it writes; the file has them all,
// and a mark taken before the oldest kept line still finds every line kept since.
TEST_F(DebugLogFile, MemoryKeepsTheLatestLinesAndTheFileKeepsEveryOne) {
    const auto file = dir / "debug.log";
    DebugLog log;
    ASSERT_TRUE(log.keepFile(file));
    const size_t many = DebugLog::kKeptLines * 3;
    for (size_t i = 0; i < many; ++i) {
        log.write("line " + std::to_string(i));
        ASSERT_LE(log.size(), DebugLog::kKeptLines);
    }
    EXPECT_EQ(log.written(), many);
    EXPECT_EQ(log.lines().front(), "line " + std::to_string(many - DebugLog::kKeptLines));
    EXPECT_EQ(log.lines().back(), "line " + std::to_string(many - 1));
    EXPECT_FALSE(log.contains("line 0"));

    const size_t mark = log.written();
    log.write("after the mark");
    EXPECT_EQ(log.linesSince(mark), std::vector<std::string>{"after the mark"});
    EXPECT_EQ(log.linesSince(0).size(), DebugLog::kKeptLines);

    std::istringstream lines(readAll(file));
    size_t inFile = 0;
    for (std::string line; std::getline(lines, line);) ++inFile;
    EXPECT_EQ(inFile, many + 1);
}

}  // namespace
}  // namespace cardgame
