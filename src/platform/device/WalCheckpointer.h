#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace cardgame {

// Keeps a database's write-ahead log short from a worker thread with its own connection, so the
// frame thread never waits for the disk. Two things would otherwise stall a commit on the frame
// thread for milliseconds: the checkpoint that copies the log back into the database (two syncs),
// and the first commit after the log starts over, which writes and syncs the log's header. The
// worker does both: a passive checkpoint, then, when it copied everything, a tiny write of its own
// that starts the log over.
class WalCheckpointer {
  public:
    explicit WalCheckpointer(std::filesystem::path file);
    // Lets a checkpoint in progress finish, then stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; cheap enough for the frame thread (one atomic exchange, and a wake
    // when none was pending). Requests made while one runs fold into one more run.
    void request();

    // Checkpoints finished so far (whether or not they could copy the whole log).
    int completed() const { return completed_.load(); }
    // True while the worker holds the write lock to start the log over (a few milliseconds at most).
    bool writing() const { return writing_.load(); }

    // Writes one page (the database header, unchanged) in a transaction of its own. When the log has
    // been copied back entirely, this starts it over, and the header sync that goes with that happens
    // here instead of in the next commit. False when the write lock is taken.
    static bool startLogOver(sqlite3* db);

  private:
    void run();

    std::filesystem::path file_;
    // The frame thread only ever flips this and wakes the worker; it never takes a lock the worker
    // could hold (a worker switched out while holding one would stall the frame).
    std::atomic<int> requested_{0};
    std::atomic<bool> stopping_{false};
    std::atomic<bool> writing_{false};
    std::atomic<int> completed_{0};
    // Only the worker's pauses between rounds and the destructor use these, never the frame thread.
    std::mutex stopMutex_;
    std::condition_variable stopped_;
    std::thread thread_;
};

}  // namespace cardgame
