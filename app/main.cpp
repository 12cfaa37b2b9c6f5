// The cardgame executable: play, and the tools that drive the game without a window.

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <exception>

#include "EventsCommand.h"
#include "LevelsCommand.h"
#include "sim/SimCommand.h"
#include "PlayCommand.h"

int main(int argc, char** argv) {
    // Where the launch counts from: the first frame's time is printed by `play --print-fps`.
    const auto launchedAt = std::chrono::steady_clock::now();
#ifdef __GLIBC__
    // The allocator gives each thread that allocates an arena of its own, and the graphics driver and
    // the texture painters start dozens; what each arena keeps stays resident. Two arenas keep the
    // store's memory a few megabytes lower with no slower frames. Before any thread starts.
    mallopt(M_ARENA_MAX, 2);
#endif
    CLI::App app{"cardgame: Card Market and Card Sort"};
    app.set_version_flag("--version", "cardgame 0.1.0");
    app.require_subcommand(0, 1);

    cardgame::PlayCommand play(app);
    cardgame::LevelsCommand levels(app);
    cardgame::EventsCommand events(app);
    cardgame::sim::addSimCommand(app);

    CLI11_PARSE(app, argc, argv);

    try {
        if (levels.selected()) return levels.run();
        if (events.selected()) return events.run();
        if (play.selected() || app.get_subcommands().empty()) return play.run(launchedAt);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgame: %s\n", e.what());
        return 1;
    }
    return 0;
}
