#pragma once

#include <filesystem>
#include <memory>

#include "platform/services/LoopbackHttpServer.h"

namespace cardgame {
class Runtime;
}

namespace cardgame::sim {

// Writes what the player does in a run as a scenario script that `cardgame sim` replays to the same
// state: the seed, the reachability and the advert network, the saved settings and the screen's size
// at the start, the first scene, and then every change that enters the input queue with the frame it
// came in and that frame's exact time step (`frame SECONDS`), the screen's size whenever it changes,
// the application's pauses, and its quit. Numbers are written so that they read back to the same bits.
//
// It watches the input queue, not the window, so whatever feeds the queue is recorded alike.
class PlayRecorder {
  public:
    // Opens the file (throws std::runtime_error naming it when it cannot) and settles the run so that
    // a replay can repeat it: the connectivity probe asks the recorder's own server on this machine
    // in lockstep, as the scenario runner's probe does; reachability is forced (on unless `offline`);
    // the UTC clock follows the run's clock. Before the run's first frame.
    PlayRecorder(Runtime& runtime, const std::filesystem::path& file, bool offline);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // Writes the set-up and `scene N`, and starts watching; just before the first scene is loaded.
    void start(int scene);
    // Frames written so far.
    long frames() const;
    // Writes the end, stops watching and closes the file; throws std::runtime_error naming it when
    // something could not be written (a full disk). The destructor ends it too, quietly.
    void finish();

  private:
    struct Writer;

    Runtime& runtime_;
    LoopbackHttpServer probe_;
    bool offline_;
    // Shared with the runtime's signals, which outlive nothing but may be called after the recorder
    // went; they write only while the recorder is there.
    std::shared_ptr<Writer> writer_;
};

}  // namespace cardgame::sim
