#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Command.h"
#include "sim/Session.h"

namespace cardgame::sim {

struct RunnerOptions {
    // Fills a new run's scene list; the build's scenes unless a test brings its own.
    SceneRegistration registerScenes;
    // Where every script's saved settings live; empty gives each script a fresh temporary directory.
    std::filesystem::path dataDir;
    // Called when a script has passed, with its session still running (a test compares its end state).
    std::function<void(Session&)> finished = {};
};

struct ScriptSource {
    std::string name;  // as messages name it: the path as given
    std::string text;
};

// Runs scenario scripts headless, each in a fresh run of the application, and reports as
// `cardgame sim` does: "SCRIPT:LINE: reason" for a malformed line or a failed command, one line per
// script, then "N passed, M failed".
class ScenarioRunner {
  public:
    ScenarioRunner(RunnerOptions options, std::ostream& out);

    // Runs one parsed script; prints "SCRIPT:LINE: ..." and stops at the first command that fails.
    bool run(const Script& script);

    // Parses every script before running any: malformed lines are all printed and the result is 2.
    // Otherwise runs them in order and returns 0 when every one passed, 1 when any failed.
    int runAll(const std::vector<ScriptSource>& scripts);
    // The same for script files; one that cannot be read counts as malformed.
    int runFiles(const std::vector<std::string>& paths);

  private:
    RunnerOptions options_;
    std::ostream& out_;
};

}  // namespace cardgame::sim
