#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace cardgame {

// Copies a database's write-ahead log back into the database on a worker thread with its own
// connection, so the frame thread never waits for it. A checkpoint that copies the log and syncs the
// file takes milliseconds; a commit that only appends to the log takes microseconds.
class WalCheckpointer {
  public:
    explicit WalCheckpointer(std::filesystem::path file);
    // Lets a checkpoint in progress finish, then stops.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint soon; cheap enough for the frame thread. Requests made while one runs
    // fold into one more run.
    void request();

    // Checkpoints finished so far (whether or not they could copy the whole log).
    int completed() const { return completed_.load(); }

  private:
    void run();

    std::filesystem::path file_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stopping_ = false;
    std::atomic<int> completed_{0};
    std::thread thread_;
};

}  // namespace cardgame
