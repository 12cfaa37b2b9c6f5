#pragma once

#include <CLI/CLI.hpp>

#include <filesystem>
#include <string>

namespace cardgame {

// `cardgame levels generate|verify`: makes the shipped puzzle levels and proves each solvable.
class LevelsCommand {
public:
    explicit LevelsCommand(CLI::App& app);
    bool selected() const { return command_->parsed(); }
    int run();

private:
    int generate();
    int verify();

    CLI::App* command_;
    CLI::App* generate_;
    CLI::App* verify_;
    std::string assets_;
};

}  // namespace cardgame
