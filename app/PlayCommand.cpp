#include "PlayCommand.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "autoplay/Autoplay.h"
#include "platform/device/DataDirectory.h"
#include "platform/scene/Runtime.h"
#include "scenes/SceneCatalog.h"
#include "store/StoreMemory.h"

#if CARDGAME_WITH_CLIENT
#include "platform/client/Client.h"
#include "platform/client/ClientTestScene.h"
#include "sim/PlayRecorder.h"
#include "sim/Replay.h"
#endif
#include "sim/TemporaryDirectory.h"

namespace cardgame {

namespace {

// A validator's message, or empty when the text passes.
std::string resolutionProblem(const std::string& text) {
    try {
        int width = 0, height = 0;
        PlayCommand::parseResolution(text, width, height);
        return {};
    } catch (const std::invalid_argument& e) {
        return e.what();
    }
}

}  // namespace

void PlayCommand::parseResolution(const std::string& text, int& width, int& height) {
    long w = 0, h = 0;
    char x = 0, extra = 0;
    if (std::sscanf(text.c_str(), "%ld%c%ld%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X'))
        throw std::invalid_argument("takes WIDTHxHEIGHT, e.g. 1280x720 (got \"" + text + "\")");
    if (w < kMinWindowSide || h < kMinWindowSide || w > kMaxWindowSide || h > kMaxWindowSide)
        throw std::invalid_argument(text + " is out of range: the width and the height go from " +
                                    std::to_string(kMinWindowSide) + " to " + std::to_string(kMaxWindowSide) +
                                    " pixels");
    width = static_cast<int>(w);
    height = static_cast<int>(h);
}

std::string PlayCommand::screenshotProblem(const std::string& path) {
    const std::filesystem::path file(path);
    if (file.empty() || !file.has_filename()) return "\"" + path + "\" names no file";
    const std::filesystem::path folder = file.parent_path();
    std::error_code ec;
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec))
        return std::filesystem::exists(folder, ec)
                   ? folder.string() + " is not a folder"
                   : "the folder " + folder.string() + " does not exist (make it first)";
    if (std::filesystem::is_directory(file, ec)) return path + " is a folder";
    return {};
}

PlayCommand::PlayCommand(CLI::App& app) {
    command_ = app.add_subcommand("play", "play the game in a window (or headless with --headless)");
    command_->set_version_flag("--version", "cardgame 0.1.0");
    auto* headless =
        command_->add_flag("--headless", headless_, "no window: run on the virtual clock for --seconds");
    command_
        ->add_option("--seconds", seconds_, "with --headless: how long to run, in game seconds (default 10)")
        ->check(CLI::Range(0.0, 1e6))
        ->needs(headless);
    auto* windowed = command_->add_flag("--windowed", windowed_, "play in a window (the default)");
    auto* fullscreen =
        command_->add_flag("--fullscreen", fullscreen_, "play full screen (Alt+Enter toggles)");
    windowed->excludes(fullscreen);
    auto* resolution =
        command_
            ->add_option("--resolution", resolution_,
                         "window size WxH (default 1280x720); with --fullscreen, the display mode")
            ->check(CLI::Validator(resolutionProblem, "WxH"));
    auto* fps = command_
                    ->add_option("--fps", fps_,
                                 "most frames a second (default: the display's refresh rate; 0: no limit)")
                    ->check(CLI::Range(0, 1000));
    command_->add_option("--scene", scene_, "start at this build index (for development)");
    command_->add_option("--data-dir", dataDir_,
                         "where saved settings and the debug log live (default: the user's data directory)");
    command_->add_flag("--offline", offline_, "the internet is not reachable");
    command_->add_flag("--fresh-store", freshStore_,
                       "start the store new: forget its stock, boxes, shelves, prices and name (the saved "
                       "settings stay)");
    command_->add_option("--seed", seed_, "seed of the game's random numbers")
        ->each([this](const std::string&) { seedGiven_ = true; });
    command_->add_flag("--autoplay", autoplay_,
                       "the store day plays itself through the player's controls, to watch; its report and "
                       "hash are printed at its end");
    command_->add_flag("--print-fps", printFps_,
                       "print at exit the frame-time median, 95th and 99th percentile, the time from launch "
                       "to the first frame and the resident memory");
    command_->add_flag("--verbose", verbose_, "also print the debug log on stderr");
    auto* screenshot =
        command_
            ->add_option("--screenshot", screenshot_,
                         "render --frames frames, write the last to this PNG (in a folder that exists) "
                         "and exit")
            ->check(CLI::Validator(screenshotProblem, "FILE.png"));
    command_
        ->add_option("--frames", frames_, "with --screenshot: how many frames to render first (default 60)")
        ->check(CLI::Range(1, 1000000))
        ->needs(screenshot);
    auto* record =
        command_
            ->add_option("--record", record_,
                         "write what the player does to this scenario script (in a folder that exists), "
                         "for `cardgame sim` or --replay")
            ->check(CLI::Validator(screenshotProblem, "FILE.sim"));
    auto* replay = command_
                       ->add_option("--replay", replay_,
                                    "play a recording made with --record in the window (its saved settings "
                                    "go to a fresh folder unless --data-dir is given)")
                       ->check(CLI::ExistingFile);
    for (CLI::Option* windowOnly : {windowed, fullscreen, resolution, fps, screenshot, record, replay})
        windowOnly->excludes(headless);
    // A screenshot is rendered on the virtual clock as fast as the machine goes; a cap would not apply.
    fps->excludes(screenshot);
    // A recording's frames take the time they take, and a replay's the time they took.
    for (CLI::Option* timed : {record, replay}) timed->excludes(screenshot);
    record->excludes(replay);
    // The recording says these (the window is the recorded size, so the picture fits its points).
    for (const char* given : {"--scene", "--seed", "--offline", "--resolution", "--fullscreen"})
        replay->excludes(command_->get_option(given));
}

int PlayCommand::run(std::chrono::steady_clock::time_point launchedAt) const {
    if (freshStore_) {
        std::string problem;
        if (!StoreMemory::forget(dataDir_, problem)) throw std::runtime_error("--fresh-store: " + problem);
    }
    if (headless_) return runHeadless();
    return runWindow(launchedAt);
}

namespace {

RuntimeOptions runtimeOptions(bool headless, const std::string& dataDir, bool offline, bool seedGiven,
                              uint64_t seed, bool verbose) {
    RuntimeOptions options;
    options.headless = headless;
    options.echoLog = verbose;
    options.dataDir = dataDir;
    if (offline) options.reachable = false;
    if (seedGiven) options.seed = seed;
    return options;
}

// The debug log of a run that a player (or a tester) starts goes to debug.log in the data directory.
void keepLogFile(Runtime& runtime) {
    const auto directory = DataDirectory::resolve(runtime.options().dataDir);
    if (!directory.empty()) runtime.log().keepFile(directory / "debug.log");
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
    // The autoplay plays a day of its own: never over the player's saved store unless asked to.
    std::optional<sim::TemporaryDirectory> temporary;
    if (autoplay_ && dataDir_.empty()) temporary.emplace();
    const std::string dataDir = temporary ? temporary->path().string() : dataDir_;
    Runtime runtime(runtimeOptions(true, dataDir, offline_, seedGiven_, seed_, verbose_));
    registerScenes(runtime);
#if CARDGAME_WITH_CLIENT
    client::addTestScene(runtime);
#endif
    if (!runtime.sceneList().has(scene_)) loadFirstScene(runtime, scene_);  // fails before any file is made
    keepLogFile(runtime);
    if (autoplay_) return autoplay::Autoplay::runHeadless(runtime, {}, std::cout);
    loadFirstScene(runtime, scene_);
    std::vector<double> work;
    const auto frames = static_cast<long>(seconds_ / runtime.options().frameDelta + 0.5);
    for (long i = 0; i < frames && !runtime.quitting(); ++i) {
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

int PlayCommand::runWindow(std::chrono::steady_clock::time_point launchedAt) const {
#if CARDGAME_WITH_CLIENT
    if (!replay_.empty()) return runReplay(launchedAt);
    client::ClientOptions options;
    options.launchedAt = launchedAt;
    if (!resolution_.empty()) parseResolution(resolution_, options.window.width, options.window.height);
    options.window.fullscreen = fullscreen_;
    options.window.exclusiveMode = fullscreen_ && !resolution_.empty();
    options.screenshot = screenshot_;
    options.frames = frames_;
    options.printFps = printFps_;
    if (fps_ >= 0) options.fps = fps_;

    // The autoplay plays a day of its own: never over the player's saved store unless asked to.
    std::optional<sim::TemporaryDirectory> temporary;
    if (autoplay_ && dataDir_.empty()) temporary.emplace();
    const std::string dataDir = temporary ? temporary->path().string() : dataDir_;
    Runtime runtime(runtimeOptions(false, dataDir, offline_, seedGiven_, seed_, verbose_));
    registerScenes(runtime);
    client::addTestScene(runtime);
    if (!runtime.sceneList().has(scene_)) loadFirstScene(runtime, scene_);  // fails before a window opens
    keepLogFile(runtime);
    // The autoplay plays its part before each frame, and the window closes once its day is over.
    std::unique_ptr<autoplay::Autoplay> bot;
    int dayCode = 0;
    if (autoplay_) {
        autoplay::Autoplay::asReturningPlayer(runtime);
        bot = std::make_unique<autoplay::Autoplay>(runtime, autoplay::AutoplayOptions{});
        options.beforeFrame = [&] {
            if (bot->finished()) return;
            bot->beforeFrame();
            if (!bot->finished()) return;
            dayCode = bot->report(std::cout);
            std::cout.flush();
            runtime.quit();
        };
    }
    const int scene = autoplay_ ? autoplay::Autoplay::storeScene() : scene_;
    std::optional<sim::PlayRecorder> recorder;
    if (!record_.empty()) recorder.emplace(runtime, record_, offline_);
    int code = 0;
    try {
        code = client::runClient(runtime, options, [scene, &recorder](Runtime& r) {
            if (recorder) recorder->start(scene);
            loadFirstScene(r, scene);
        });
        if (code == 0) code = dayCode;
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) +
                                 "\n(`cardgame play --headless` runs without a window)");
    }
    if (recorder) {
        recorder->finish();
        std::printf("cardgame: recorded %ld frames to %s\n", recorder->frames(), record_.c_str());
    }
    return code;
#else
    (void)launchedAt;
    if (!screenshot_.empty() || !record_.empty() || !replay_.empty())
        throw std::invalid_argument(
            "--screenshot, --record and --replay need a window, and this build has none (CARDGAME_CLIENT is "
            "off)");
    std::fprintf(stderr, "cardgame: this build has no window (CARDGAME_CLIENT is off); running headless.\n");
    return runHeadless();
#endif
}

int PlayCommand::runReplay(std::chrono::steady_clock::time_point launchedAt) const {
#if CARDGAME_WITH_CLIENT
    sim::Replay replay(replay_);
    // A replay writes the recording's settings: never over the player's own unless asked to.
    std::optional<sim::TemporaryDirectory> temporary;
    if (dataDir_.empty()) temporary.emplace();
    const std::string dataDir = temporary ? temporary->path().string() : dataDir_;
    Runtime runtime(runtimeOptions(false, dataDir, false, true, replay.seed(), verbose_));
    registerScenes(runtime);
    client::addTestScene(runtime);
    if (!runtime.sceneList().has(replay.scene()))
        throw std::invalid_argument("--replay " + replay_ + ": it begins in scene " +
                                    std::to_string(replay.scene()) + ", and no scene has that build index");
    keepLogFile(runtime);

    client::ClientOptions options;
    options.window.width = replay.screenWidth();
    options.window.height = replay.screenHeight();
    options.printFps = printFps_;
    options.launchedAt = launchedAt;
    if (fps_ >= 0) options.fps = fps_;
    options.replay = [&replay, &runtime] { return replay.nextFrame(runtime); };
    try {
        return client::runClient(runtime, options, [&replay](Runtime& r) { replay.begin(r); });
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(e.what()) + "\n(`cardgame sim " + replay_ +
                                 "` replays it without a window)");
    }
#else
    (void)launchedAt;
    return 0;
#endif
}

}  // namespace cardgame
