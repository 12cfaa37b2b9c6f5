#pragma once

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdint>
#include <string>

namespace cardgame {

// `cardgame play`: the game in a window, or headless with --headless. An option that would have no
// effect with the others given (--frames without --screenshot, --seconds without --headless, window
// options with --headless, what a replay's file says already with --replay) is refused when the
// command line is read, as is a value out of range.
class PlayCommand {
  public:
    // Adds the subcommand and its flags to the application's command line.
    explicit PlayCommand(CLI::App& app);

    bool selected() const { return command_->parsed(); }
    // `launchedAt`: when the process started, for the launch time --print-fps reports.
    int run(std::chrono::steady_clock::time_point launchedAt = std::chrono::steady_clock::now()) const;

    // What a window size WxH (e.g. 1280x720) is made of; throws std::invalid_argument saying what is
    // wrong with the text.
    static void parseResolution(const std::string& text, int& width, int& height);
    static constexpr int kMinWindowSide = 64;
    static constexpr int kMaxWindowSide = 16384;
    // Why a screenshot cannot be written to this path, or empty when it can be tried: its folder must
    // exist already (nothing is created on the way).
    static std::string screenshotProblem(const std::string& path);

  private:
    int runHeadless() const;
    int runWindow(std::chrono::steady_clock::time_point launchedAt) const;
    int runReplay(std::chrono::steady_clock::time_point launchedAt) const;

    CLI::App* command_ = nullptr;
    bool headless_ = false;
    double seconds_ = 10;
    bool windowed_ = false;
    bool fullscreen_ = false;
    std::string resolution_;
    int scene_ = 0;
    std::string dataDir_;
    bool offline_ = false;
    bool freshStore_ = false;
    uint64_t seed_ = 0;
    bool seedGiven_ = false;
    bool printFps_ = false;
    std::string screenshot_;
    int frames_ = 60;
    int fps_ = -1;  // -1: the display's refresh rate
    bool verbose_ = false;
    std::string record_;
    std::string replay_;
    bool autoplay_ = false;
};

}  // namespace cardgame
