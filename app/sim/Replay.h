#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/LoopbackHttpServer.h"
#include "sim/Command.h"

namespace cardgame {
class Runtime;
}

namespace cardgame::sim {

// A recording of play (see PlayRecorder), played into a windowed run: first its set-up, then its
// frames one at a time, each with its input and its exact time step.
class Replay {
  public:
    // Reads the file. A malformed line, or a command that a recording never has (a check, a press of
    // a named button, `run`...), throws std::runtime_error naming the file and the line: such a
    // script is for `cardgame sim`.
    explicit Replay(const std::filesystem::path& file);
    Replay(const Replay&) = delete;
    Replay& operator=(const Replay&) = delete;

    // What the run is made with, from the recording's set-up.
    uint64_t seed() const { return seed_; }
    int scene() const { return scene_; }
    int screenWidth() const { return width_; }
    int screenHeight() const { return height_; }

    // Settles the run as the recording's began (its probe, reachability, advert network, settings and
    // screen size, the UTC clock following the run's) and loads its first scene.
    void begin(Runtime& runtime);
    // Queues the next frame's input (its pauses and screen size too) and returns its time step;
    // nothing once every frame has been played, or at the recording's quit (the player takes over
    // there, and quits by closing the window).
    std::optional<double> nextFrame(Runtime& runtime);
    long framesPlayed() const { return frames_; }

  private:
    void setUp(Runtime& runtime, const Command& command);

    Script script_;
    size_t firstFrameLine_ = 0;  // the set-up is the lines before it
    size_t next_ = 0;
    uint64_t seed_;
    int scene_ = -1;
    int width_, height_;
    long frames_ = 0;
    std::unique_ptr<LoopbackHttpServer> probe_;
};

}  // namespace cardgame::sim
