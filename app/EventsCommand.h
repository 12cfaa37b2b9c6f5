#pragma once

#include <CLI/CLI.hpp>

#include <string>

namespace cardgame {

// `cardgame events [--data-dir DIR]`: lists the analytics events and attribution reports the game
// has stored in its data directory, oldest first.
class EventsCommand {
  public:
    explicit EventsCommand(CLI::App& app);
    bool selected() const { return command_->parsed(); }
    int run() const;

  private:
    CLI::App* command_;
    std::string dataDir_;
};

}  // namespace cardgame
