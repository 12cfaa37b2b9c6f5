// The cardgame executable: play, and the tools that drive the game without a window.

#include <CLI/CLI.hpp>

#include <cstdio>
#include <exception>

#include "LevelsCommand.h"
#include "sim/SimCommand.h"
#include "platform/scene/Runtime.h"
#include "scenes/SceneCatalog.h"

int main(int argc, char** argv) {
    CLI::App app{"cardgame: Card Market and Card Sort"};
    app.set_version_flag("--version", "cardgame 0.1.0");
    app.require_subcommand(0, 1);

    auto* play = app.add_subcommand("play", "play the game");
    double seconds = 10;
    int scene = 0;
    play->add_option("--seconds", seconds, "headless: how long to run");
    play->add_option("--scene", scene, "start at this build index");

    cardgame::LevelsCommand levels(app);
    cardgame::sim::addSimCommand(app);

    CLI11_PARSE(app, argc, argv);

    try {
        if (levels.selected()) return levels.run();
        if (*play || app.get_subcommands().empty()) {
            std::printf("cardgame: no window yet; running the game headless for %.0f seconds.\n", seconds);
            cardgame::RuntimeOptions options;
            options.echoLog = true;
            cardgame::Runtime runtime(options);
            cardgame::registerScenes(runtime);
            runtime.loadSceneNow(scene);
            runtime.runFor(seconds);
            runtime.quit();
            std::printf("cardgame: ran %llu frames (%.2f s of game time) in scene %d (%s).\n",
                        static_cast<unsigned long long>(runtime.clock().frameCount()), runtime.clock().time(),
                        runtime.sceneIndex(), runtime.sceneList().name(runtime.sceneIndex()).c_str());
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cardgame: %s\n", e.what());
        return 1;
    }
    return 0;
}
