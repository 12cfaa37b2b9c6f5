/*
 * Registers the options of the play command and runs the game, either as a counted loop of frames
 * without a window or through the client's window. Both paths build their options with
 * runtimeOptions(), then register the scenes, and only then look up the first scene, since
 * loadFirstScene() searches the runtime's scene list. Unusable option values are thrown as
 * exceptions for the caller of run() to report. In a build without the client, runWindow() falls
 * back to runHeadless().
 */
#include "PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <vector>

#include "platform/scene/Runtime.h"
#include "scenes/SceneCatalog.h"

#if CARDGAME_WITH_CLIENT
#include "platform/client/Client.h"
#include "platform/client/ClientTestScene.h"
#endif

namespace cardgame {

namespace {

// The only call is in the client build, hence maybe_unused. The caller's width and height change
// only after all checks pass, so a throw leaves them as they were.
[[maybe_unused]] void parseResolution(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to catch trailing text: "1280x720" fills three values and
    // passes, "1280x720p" fills four and "1280" just one, and both are refused. Each side must lie
    // between 64 and 16384.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X') || w < 64 ||
        h < 64 || w > 16384 || h > 16384)
        throw std::invalid_argument("--resolution takes WIDTHxHEIGHT, e.g. 1280x720 (got \"" + text + "\")");
    width = w;
    height = h;
}

}  // namespace

PlayCommand::PlayCommand(CLI::App& app) {
    command_ = app.add_subcommand("play", "play the game in a window (or headless with --headless)");
    command_->set_version_flag("--version", "cardgame 0.1.0");
    command_->add_flag("--headless", headless_, "no window: run on the virtual clock for --seconds");
    command_->add_option("--seconds", seconds_, "with --headless: how long to run, in game seconds");
    auto* windowed = command_->add_flag("--windowed", windowed_, "play in a window (the default)");
    auto* fullscreen =
        command_->add_flag("--fullscreen", fullscreen_, "play full screen (Alt+Enter toggles)");
    windowed->excludes(fullscreen);
    command_->add_option("--resolution", resolution_,
                         "window size WxH (default 1280x720); with --fullscreen, the display mode");
    command_->add_option("--scene", scene_, "start at this build index (for development)");
    command_->add_option("--data-dir", dataDir_,
                         "where saved settings live (default: the user's data directory)");
    command_->add_flag("--offline", offline_, "the internet is not reachable");
    // The callback records that the option was present, because a seed_ of 0 may be the default or
    // an explicit --seed 0.
    command_->add_option("--seed", seed_, "seed of the game's random numbers")
        ->each([this](const std::string&) { seedGiven_ = true; });
    command_->add_flag("--print-fps", printFps_,
                       "print the frame-time median, 95th and 99th percentile at exit");
    command_->add_option("--screenshot", screenshot_,
                         "render --frames frames, write the last to this PNG and exit");
    command_->add_option("--frames", frames_, "with --screenshot: how many frames to render first")
        ->check(CLI::PositiveNumber);
}

int PlayCommand::run() const {
    if (headless_) return runHeadless();
    return runWindow();
}

namespace {

RuntimeOptions runtimeOptions(bool headless, const std::string& dataDir, bool offline, bool seedGiven,
                              uint64_t seed) {
    RuntimeOptions options;
    options.headless = headless;
    options.echoLog = true;
    options.dataDir = dataDir;
    // These two are set only on request, so otherwise the defaults of RuntimeOptions stay in
    // force.
    if (offline) options.reachable = false;
    if (seedGiven) options.seed = seed;
    return options;
}

void loadFirstScene(Runtime& runtime, int scene) {
    if (!runtime.sceneList().has(scene))
        throw std::invalid_argument("--scene " + std::to_string(scene) + ": no scene has that build index");
    runtime.loadSceneNow(scene);
}

// Nearest-rank percentile of frame times, for the headless --print-fps.
double percentile(std::vector<double> samples, double p) {
    // A run of zero frames has no samples; returning here also keeps the index below from running
    // past an empty vector.
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    // The rank counts from 1: with 10 samples, p = 95 gives ceil(9.5) = 10 and so index 9, while p
    // = 50 gives rank 5 and index 4. The lower bound of 1 keeps the subtraction below from
    // wrapping at p = 0.
    const size_t rank =
        static_cast<size_t>(std::max(1.0, std::ceil(p / 100.0 * static_cast<double>(samples.size()))));
    return samples[std::min(rank, samples.size()) - 1];
}

}  // namespace

int PlayCommand::runHeadless() const {
    if (!screenshot_.empty()) throw std::invalid_argument("--screenshot needs a window; drop --headless");
    Runtime runtime(runtimeOptions(true, dataDir_, offline_, seedGiven_, seed_));
    registerScenes(runtime);
#if CARDGAME_WITH_CLIENT
    client::addTestScene(runtime);
#endif
    loadFirstScene(runtime, scene_);
    std::vector<double> work;
    // Adding 0.5 before the cast rounds to the nearest whole frame, so a quotient of 49.99 gives
    // 50 frames and not 49. A negative --seconds runs none.
    const auto frames = static_cast<long>(seconds_ / runtime.options().frameDelta + 0.5);
    for (long i = 0; i < frames && !runtime.quitting(); ++i) {
        // This measures the real time spent computing a frame, which is separate from the game
        // time that the summary prints.
        const auto start = std::chrono::steady_clock::now();
        runtime.frame();
        work.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    runtime.quit();
    std::printf("cardgame: ran %llu frames (%.2f s of game time) in scene %d (%s).\n",
                static_cast<unsigned long long>(runtime.clock().frameCount()), runtime.clock().time(),
                runtime.sceneIndex(), runtime.sceneList().name(runtime.sceneIndex()).c_str());
    if (printFps_)
        std::printf("frame time over %zu headless frames: median %.3f ms, 95th %.3f ms, 99th %.3f ms\n",
                    work.size(), percentile(work, 50) * 1e3, percentile(work, 95) * 1e3,
                    percentile(work, 99) * 1e3);
    return 0;
}

int PlayCommand::runWindow() const {
#if CARDGAME_WITH_CLIENT
    client::ClientOptions options;
    if (!resolution_.empty()) parseResolution(resolution_, options.window.width, options.window.height);
    options.window.fullscreen = fullscreen_;
    // Exclusive mode needs both options: --fullscreen alone leaves it off, and --resolution alone
    // only sizes the window.
    options.window.exclusiveMode = fullscreen_ && !resolution_.empty();
    options.screenshot = screenshot_;
    options.frames = frames_;
    options.printFps = printFps_;

    Runtime runtime(runtimeOptions(false, dataDir_, offline_, seedGiven_, seed_));
    registerScenes(runtime);
    client::addTestScene(runtime);
    // The call is made only for an unknown index, so it is certain to throw; a valid index is
    // loaded by the callback below.
    if (!runtime.sceneList().has(scene_)) loadFirstScene(runtime, scene_);  // fails before a window opens
    // Whatever standard exception the client throws is rethrown as a runtime_error with the
    // headless hint added, so callers cannot tell the original type.
    try {
        return client::runClient(runtime, options, [this](Runtime& r) { loadFirstScene(r, scene_); });
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) +
                                 "\n(`cardgame play --headless` runs without a window)");
    }
#else
    // Checked before the fallback because runHeadless() would refuse too, but with advice to drop
    // a --headless flag that the user never gave.
    if (!screenshot_.empty())
        throw std::invalid_argument("--screenshot needs a window, and this build has none (CARDGAME_CLIENT is off)");
    std::fprintf(stderr, "cardgame: this build has no window (CARDGAME_CLIENT is off); running headless.\n");
    return runHeadless();
#endif
}

}  // namespace cardgame
