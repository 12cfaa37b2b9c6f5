#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/SqliteFileCheck.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cardgame {

class WalCheckpointer;

// The settings table in one SQLite file, used by the frame thread. Opening never throws for a problem
// with the file: a file that is not a sound settings database is moved aside as it was found, with its
// log (a timestamp in their names), and replaced by a fresh one; a file that cannot be written is read
// if it can be and left alone.
// Every problem is described in `problems()`, one line each, for the caller to report.
class SettingsDatabase {
  public:
    enum class State {
        Writable,  // loaded, and changes can be written
        ReadOnly,  // loaded (or empty when unreadable too), changes cannot be written
        Locked,    // another process holds the file; nothing loaded, nothing may be written
    };

    struct Change {
        std::string_view key;
        std::optional<int32_t> value;  // nullopt deletes the key
    };

    enum class WriteResult {
        Written,
        Busy,    // another connection holds the write lock; nothing was written, try again later
        Failed,  // the file cannot take writes (read-only, full, failing); see lastError()
    };

    explicit SettingsDatabase(std::filesystem::path file);
    ~SettingsDatabase();
    SettingsDatabase(const SettingsDatabase&) = delete;
    SettingsDatabase& operator=(const SettingsDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }
    State state() const { return state_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // The rows the file held when it was opened.
    std::vector<std::pair<std::string, int32_t>> takeLoaded() { return std::move(loaded_); }

    // One transaction: `wipe` first deletes every key, then each change is applied in order. Busy is
    // answered at once unless `waitMilliseconds` allows waiting for the lock (pause, quit).
    WriteResult write(bool wipe, const std::vector<Change>& changes, int waitMilliseconds = 0);
    const std::string& lastError() const { return lastError_; }

    // Hands a checkpoint to the worker thread (at pause, and whenever the log grows).
    void requestCheckpoint();
    // Copies the log back and empties it, on the calling thread, unless nothing was committed since
    // it was last emptied. The worker keeps up whenever commits pause for longer than a checkpoint
    // takes, as they do between real frames; this catches up with writes that never paused (a
    // headless run at full speed). For moments that are a pause in play already: scene loads, quit.
    void checkpointNow();
    // Checkpoints the worker has finished; 0 when there is no worker.
    int checkpointsCompleted() const;
    // Pages in the write-ahead log after the last commit.
    int logPages() const { return walPages_; }
    // True while the worker itself holds the write lock for a moment (so a busy commit is not another
    // process's doing).
    bool workerWriting() const;

  private:
    using Attempt = SqliteVerdict;

    Attempt attempt(std::string& reason);
    Attempt inspect(std::string& reason, bool& checked);
    bool readOnlyFallback();
    Attempt load(sqlite3* db, std::string& reason);
    bool prepareStatements(std::string& reason);
    WriteResult writeTransaction(bool wipe, const std::vector<Change>& changes);
    void closeConnection();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    State state_ = State::ReadOnly;
    std::vector<std::string> problems_;
    std::vector<std::pair<std::string, int32_t>> loaded_;
    std::string lastError_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* wipe_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    int walPages_ = 0;   // pages in the log after the last commit
    int nextRequestAt_;  // log pages at which the next checkpoint is asked for
};

}  // namespace cardgame
