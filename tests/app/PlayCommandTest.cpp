#include "PlayCommand.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "store/StoreMemory.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// Reads `cardgame <line>` as main does; returns CLI11's message, or empty when the line is accepted.
std::string parseError(const std::string& line) {
    CLI::App app;
    PlayCommand play(app);
    try {
        app.parse(line, false);
        return {};
    } catch (const CLI::ParseError& e) {
        return e.what();
    }
}

// An option that would do nothing with the others is refused, not ignored; a value of the right form
// but out of range says so; a screenshot into a folder that is not there fails before anything runs
// (and no folder is made for it).
TEST(PlayCommand, RefusesWhatWouldBeIgnoredOrCannotWork) {
    World scratch;  // a folder of its own
    const std::string here = scratch.dataDir().string();
    const std::string missing = here + "/not-made/shot.png";
    const std::string recording = here + "/play.sim";
    std::ofstream(recording) << "scene 2\nframe 0.016\n";
    const std::pair<std::string, std::string> refused[] = {
        {"play --frames 10", "--frames requires --screenshot"},
        {"play --seconds 5", "--seconds requires --headless"},
        {"play --headless --fps 30", "--headless excludes --fps"},
        {"play --fps 30 --screenshot " + here + "/a.png", "--fps excludes --screenshot"},
        {"play --headless --resolution 800x600", "--headless excludes --resolution"},
        {"play --headless --screenshot " + here + "/a.png", "--headless excludes --screenshot"},
        {"play --resolution 20x720",
         "--resolution: 20x720 is out of range: the width and the height go from 64 to 16384 pixels"},
        {"play --resolution 1280x99999999999", "is out of range"},
        {"play --resolution 1280", "--resolution: takes WIDTHxHEIGHT, e.g. 1280x720 (got \"1280\")"},
        {"play --resolution 1280x720x2", "takes WIDTHxHEIGHT"},
        {"play --screenshot " + missing, "--screenshot: the folder " + here + "/not-made does not exist"},
        {"play --screenshot " + here, "--screenshot: " + here + " is a folder"},
        {"play --fps -1", "--fps"},
        {"play --screenshot " + here + "/a.png --frames 0", "--frames"},
        {"play --headless --seconds -2", "--seconds"},
        // A recording is of the window's play, and a replay plays one there with what its file says.
        {"play --headless --record " + here + "/a.sim", "--headless excludes --record"},
        {"play --headless --replay " + recording, "--headless excludes --replay"},
        {"play --record " + here + "/a.sim --replay " + recording, "--record excludes --replay"},
        {"play --record " + here + "/a.sim --screenshot " + here + "/a.png",
         "--screenshot excludes --record"},
        {"play --replay " + recording + " --screenshot " + here + "/a.png", "--screenshot excludes --replay"},
        {"play --replay " + recording + " --seed 3", "--seed excludes --replay"},
        {"play --replay " + recording + " --scene 2", "--scene excludes --replay"},
        {"play --replay " + recording + " --offline", "--offline excludes --replay"},
        {"play --replay " + recording + " --resolution 800x600", "--resolution excludes --replay"},
        {"play --replay " + recording + " --fullscreen", "--fullscreen excludes --replay"},
        {"play --replay " + here + "/none.sim", "--replay: File does not exist"},
        {"play --record " + here + "/not-made/a.sim",
         "--record: the folder " + here + "/not-made does not exist"},
    };
    for (const auto& [line, message] : refused) {
        SCOPED_TRACE(line);
        EXPECT_NE(parseError(line).find(message), std::string::npos) << parseError(line);
    }
    EXPECT_FALSE(std::filesystem::exists(here + "/not-made"));

    const std::string accepted[] = {"play",
                                    "play --headless --seconds 5",
                                    "play --resolution 1600x900 --fullscreen",
                                    "play --fps 0",
                                    "play --screenshot " + here + "/a.png --frames 3",
                                    "play --screenshot shot.png",
                                    "play --record " + here + "/a.sim --seed 4 --scene 2 --offline",
                                    "play --replay " + recording + " --data-dir " + here + " --fps 30"};
    for (const std::string& line : accepted) EXPECT_EQ(parseError(line), "") << line;
}

// A headless run prints its one result line on stdout; its debug lines go to debug.log in the data
// directory (and to stderr only with --verbose).
TEST(PlayCommand, DebugLinesGoToTheDataDirectoryNeverToStdout) {
    for (const bool verbose : {false, true}) {
        SCOPED_TRACE(verbose ? "--verbose" : "quiet");
        World scratch;
        const auto data = scratch.dataDir() / "data";
        CLI::App app;
        PlayCommand play(app);
        app.parse("play --headless --seconds 1 --scene 0 --data-dir " + data.string() +
                      (verbose ? " --verbose" : ""),
                  false);
        ::testing::internal::CaptureStdout();
        ::testing::internal::CaptureStderr();
        EXPECT_EQ(play.run(), 0);
        const std::string out = ::testing::internal::GetCapturedStdout();
        const std::string err = ::testing::internal::GetCapturedStderr();

        std::ifstream in(data / "debug.log");
        std::vector<std::string> logged;
        // Each line of the file is the seconds since launch, then the line.
        for (std::string line; std::getline(in, line);)
            logged.push_back(line.substr(line.find(' ', line.find_first_not_of(' ')) + 1));
        ASSERT_FALSE(logged.empty()) << "the launch screen logs the ad mediation's start";
        EXPECT_EQ(out.find('\n'), out.size() - 1) << out;
        EXPECT_EQ(out.rfind("cardgame: ran 60 frames", 0), 0u) << out;
        for (const auto& line : logged) {
            EXPECT_EQ(out.find(line), std::string::npos) << line;
            EXPECT_EQ(err.find(line) != std::string::npos, verbose) << line;
        }
    }
}

// --fresh-store forgets the store the data directory keeps; the saved settings stay.
TEST(PlayCommand, AFreshStoreForgetsTheKeptStoreAndKeepsTheSettings) {
    World scratch;
    const auto data = scratch.dataDir() / "data";
    const auto run = [&](const std::string& flags) {
        CLI::App app;
        PlayCommand play(app);
        app.parse("play --headless --seconds 0.5 --data-dir " + data.string() + flags, false);
        ::testing::internal::CaptureStdout();
        EXPECT_EQ(play.run(), 0);
        ::testing::internal::GetCapturedStdout();
    };
    run(" --scene 2");
    const auto store = data / StoreMemory::kFileName;
    ASSERT_TRUE(std::filesystem::exists(store));
    run(" --scene 1 --fresh-store");
    EXPECT_FALSE(std::filesystem::exists(store));
    EXPECT_TRUE(std::filesystem::exists(data / "settings.db"));
}

}  // namespace
}  // namespace cardgame::testing
