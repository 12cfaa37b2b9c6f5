#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/Session.h"

namespace CLI {
class App;
}

namespace cardgame::sim {

struct SimOptions {
    std::vector<std::string> scripts;
    std::filesystem::path dataDir;
    bool dump = false;
    int dumpScene = 0;
    double dumpAfter = 0;
    // A store day played by the bot, instead of scripts.
    bool autoplay = false;
    std::optional<uint64_t> seed;
    std::optional<int> customers;
    std::optional<double> seconds;
    bool fresh = false;
    bool verbose = false;
    std::optional<double> reportEvery;
};

// `cardgame sim`: runs scripts, or with `dump` prints a scene. Returns the process's exit code.
int runSim(const SimOptions& options, std::ostream& out, std::ostream& err,
           const SceneRegistration& registerScenes = {});

// Adds the `sim` subcommand; when it is given, the parse ends with its exit code (a CLI::RuntimeError,
// which CLI11 turns into the return value of its parse without printing anything).
void addSimCommand(CLI::App& app);

}  // namespace cardgame::sim
