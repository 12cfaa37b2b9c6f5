#include "sim/Replay.h"

#include <gtest/gtest.h>

#include <fstream>

#include "sim/TemporaryDirectory.h"

namespace cardgame::sim {
namespace {

std::string replayError(const std::string& text) {
    TemporaryDirectory folder;
    const auto file = folder.path() / "r.sim";
    std::ofstream(file) << text;
    try {
        Replay replay(file);
        return {};
    } catch (const std::runtime_error& e) {
        return std::string(e.what()).substr(file.string().size());
    }
}

// The window plays recordings only; anything else is refused before a window opens, naming the line.
TEST(Replay, RefusesWhatNoRecordingHas) {
    const std::pair<std::string, std::string> refused[] = {
        {"scene 2\nframe 0.02\npress PlayButton\n", ":3: not a line of a recording"},
        {"scene 2\nframe 0.02\nexpect scene 2\n", ":3: not a line of a recording"},
        {"scene 2\nrun 1\n", ":2: not a line of a recording"},
        {"frame 0.02\nscene 2\n", ":1: a frame before the recording's scene line"},
        {"scene 2\nframe 0.02\nsetting Cash 3\n", ":3: set-up after the first frame"},
        {"scene 2\nscene 3\n", ":2: a second scene line"},
        {"seed 4\nframe 0.5\n", ":2: SECONDS must be at most"},
        {"seed 4\n", ":0: the recording has no scene line"},
    };
    for (const auto& [text, message] : refused) {
        SCOPED_TRACE(text);
        EXPECT_EQ(replayError(text).rfind(message, 0), 0u) << replayError(text);
    }
    EXPECT_EQ(replayError("seed 4\nscreen 405 720\nscene 3\npointer down 1 2\nframe 0.02\npause on\nquit\n"),
              "");
}

}  // namespace
}  // namespace cardgame::sim
