#include "sim/SimCommand.h"

#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>

#include "autoplay/Autoplay.h"
#include "scenes/SceneCatalog.h"
#include "sim/ScenarioRunner.h"
#include "sim/SceneDump.h"
#include "sim/ScriptParser.h"
#include "sim/TemporaryDirectory.h"

namespace cardgame::sim {

namespace {

int dump(const SimOptions& options, std::ostream& out, std::ostream& err,
         const SceneRegistration& registerScenes) {
    // Declared before the Runtime so that it is destroyed after it: the directory is removed only
    // when nothing runs over it any more. It stays empty when the user names a data directory.
    std::optional<TemporaryDirectory> temporary;
    RuntimeOptions runtimeOptions;
    if (options.dataDir.empty()) {
        temporary.emplace();
        runtimeOptions.dataDir = temporary->path();
    } else {
        runtimeOptions.dataDir = options.dataDir;
    }
    Runtime runtime(runtimeOptions);
    registerScenes(runtime);
    if (!runtime.sceneList().has(options.dumpScene)) {
        err << "cardgame sim: there is no scene with build index " << options.dumpScene << '\n';
        return 2;
    }
    runtime.loadSceneNow(options.dumpScene);
    // The scene is already loaded here, so the default of 0 seconds asks for no running time
    // before the dump.
    runtime.runFor(options.dumpAfter);
    dumpScene(runtime, out);
    return 0;
}

int autoplay(const SimOptions& options, std::ostream& out, const SceneRegistration& registerScenes) {
    std::optional<TemporaryDirectory> temporary;
    RuntimeOptions runtimeOptions;
    if (options.dataDir.empty()) {
        temporary.emplace();
        runtimeOptions.dataDir = temporary->path();
    } else {
        runtimeOptions.dataDir = options.dataDir;
    }
    runtimeOptions.headless = true;
    // One seed, one day: no network, so nothing arrives at a time the machine decides.
    runtimeOptions.reachable = false;
    if (options.seed) runtimeOptions.seed = *options.seed;
    runtimeOptions.echoLog = options.verbose;
    Runtime runtime(runtimeOptions);
    registerScenes(runtime);
    return autoplay::Autoplay::runHeadless(runtime, {options.customers, options.seconds, options.fresh, options.reportEvery}, out);
}

}  // namespace

int runSim(const SimOptions& options, std::ostream& out, std::ostream& err,
           const SceneRegistration& registerScenes) {
    const SceneRegistration scenes =
        registerScenes ? registerScenes : [](Runtime& r) { cardgame::registerScenes(r); };
    try {
        if (options.autoplay) {
            if (!options.scripts.empty() || options.dump) {
                err << "cardgame sim: --autoplay plays a day and runs no scripts\n";
                return 2;
            }
            return autoplay(options, out, scenes);
        }
        if (options.dump) {
            if (!options.scripts.empty()) {
                err << "cardgame sim: --dump prints a scene and runs no scripts\n";
                return 2;
            }
            return dump(options, out, err, scenes);
        }
        if (options.scripts.empty()) {
            err << "cardgame sim: give one or more scripts, or --dump\n";
            return 2;
        }
        ScenarioRunner runner({scenes, options.dataDir}, out);
        return runner.runFiles(options.scripts);
    } catch (const std::exception& e) {
        err << "cardgame sim: " << e.what() << '\n';
        return 1;
    }
}

void addSimCommand(CLI::App& app) {
    auto options = std::make_shared<SimOptions>();
    CLI::App* sim = app.add_subcommand("sim", "run scenario scripts headless, or print a scene's objects");
    sim->add_option("scripts", options->scripts, "scenario scripts to run, each in a fresh run");
    sim->add_option(
        "--data-dir", options->dataDir,
        "where saved settings live (kept afterwards); a fresh temporary directory per script unless given");
    sim->add_flag("--dump", options->dump,
                  "print the loaded scene's objects, components, fields and operations");
    sim->add_option("--scene", options->dumpScene, "with --dump: the build index to load")
        ->check(CLI::NonNegativeNumber);
    sim->add_option("--after", options->dumpAfter, "with --dump: seconds to run before printing")
        ->check(CLI::NonNegativeNumber);
    sim->add_flag("--autoplay", options->autoplay,
                  "play a store day by itself through the player's controls, then print its hash");
    sim->add_option("--seed", options->seed, "with --autoplay: seed of the day's random numbers");
    auto* customers = sim->add_option("--customers", options->customers,
                                      "with --autoplay: end the day once this many customers came and went")
                          ->check(CLI::PositiveNumber);
    sim->add_option("--seconds", options->seconds,
                    "with --autoplay: end the day after this long open; longer than a day (900 s), play day "
                    "after day (close, End day, next day) until the store was open that long")
        ->check(CLI::PositiveNumber)
        ->excludes(customers);
    sim->add_option("--report-every", options->reportEvery,
                    "with --autoplay: every this many seconds of game time print a line of what the run "
                    "holds: live objects and components (the most common types), handles, tweens, delayed "
                    "calls, routines, physics bodies, navigation agents, kept log lines and recorded cues, "
                    "and the resident memory (KiB)")
        ->check(CLI::PositiveNumber);
    sim->add_flag("--fresh", options->fresh,
                  "with --autoplay: a new install, played through the guide's intro and tasks first");
    sim->add_flag("--verbose", options->verbose, "with --autoplay: also print the debug log on stderr");
    sim->footer(scriptGrammar());
    sim->callback([options] {
        std::cout.flush();
        const int code = runSim(*options, std::cout, std::cerr);
        std::cout.flush();
        throw CLI::RuntimeError(code);
    });
}

}  // namespace cardgame::sim
