#pragma once

#include <CLI/CLI.hpp>

#include <cstdint>
#include <string>

namespace cardgame {

// `cardgame play`: the game in a window, or headless with --headless.
class PlayCommand {
  public:
    // Adds the subcommand and its flags to the application's command line.
    explicit PlayCommand(CLI::App& app);

    bool selected() const { return command_->parsed(); }
    int run() const;

  private:
    int runHeadless() const;
    int runWindow() const;

    CLI::App* command_ = nullptr;
    bool headless_ = false;
    double seconds_ = 10;
    bool windowed_ = false;
    bool fullscreen_ = false;
    std::string resolution_;
    int scene_ = 0;
    std::string dataDir_;
    bool offline_ = false;
    uint64_t seed_ = 0;
    bool seedGiven_ = false;
    bool printFps_ = false;
    std::string screenshot_;
    int frames_ = 60;
};

}  // namespace cardgame
