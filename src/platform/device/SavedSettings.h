#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/device/PendingChangesFile.h"

namespace cardgame {

class Runtime;
class SettingsDatabase;

// Integers by string key, kept across launches in `settings.db` in the data directory.
//
// Reads and writes go to an in-memory copy loaded at start, so a write reads back at once and no call
// touches the disk except `commit`, which writes every change since the last one in one transaction.
// The frame commits at its end; pausing and quitting commit at once; so a crash loses at most the
// writes of the frame it happened in. A file that cannot be used is reported once in the debug log
// (and on stderr) and play goes on in memory. While another process holds the file the changes wait
// in memory; if it still holds it after a few seconds' wait at quit, they are kept in a file of their
// own beside it, which the next launch writes in and removes. Frame thread only.
class SavedSettings {
  public:
    explicit SavedSettings(Runtime& runtime);
    ~SavedSettings();
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

    // 0 for a key that was never written (or was deleted).
    int getInt(std::string_view key) const;
    void setInt(std::string_view key, int value);
    bool hasKey(std::string_view key) const;
    // Every key there is with its value, by key.
    std::vector<std::pair<std::string, int>> entries() const;
    void deleteKey(std::string_view key);
    void deleteAll();

    // Writes the pending changes in one transaction. While another process holds the file they stay
    // pending and the next commit tries again; a lock held for over a second is reported, once.
    void commit();
    size_t pendingChanges() const { return dirty_.size() + (wipePending_ ? 1 : 0); }

    // False once play goes on in memory only (no data directory, read-only, full or locked disk).
    bool saving() const;
    // Where the settings are kept; empty when there is no data directory.
    std::filesystem::path file() const;
    // For the benchmark and tests: rounds of checkpoints the worker thread has finished, and the pages
    // in the write-ahead log after the last commit (a few once the log has started over).
    int checkpointsCompleted() const;
    int logPages() const;

  private:
    struct Entry {
        int value = 0;
        bool present = false;  // false: deleted, waiting for the commit that removes the row
        bool dirty = false;
        std::optional<int> stored;  // what the file holds, as this run last read or wrote it
    };
    // Lets lookups by string_view find std::string keys without building a string.
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void markDirty(Map::value_type& item);
    void write(int waitMilliseconds);
    // Quit, and the end of the run: the last commit, which waits a while for another process's lock,
    // and keeps what it still cannot write beside the file.
    void finish();
    void keepPending();
    void takePending();
    void dropPendingFile();
    void report(const std::string& line);

    Runtime& runtime_;
    std::unique_ptr<SettingsDatabase> database_;
    Map values_;
    // Map nodes stay put until erased, and entries are erased only by a commit that clears this list.
    std::vector<Map::value_type*> dirty_;
    bool wipePending_ = false;
    bool lockReported_ = false;
    std::optional<PendingChangesFile> pendingFile_;
    bool pendingFileHeld_ =
        false;                 // it holds changes that are pending here too: removed once they are written
    bool keptAtQuit_ = false;  // the quit has waited once and kept them: no second wait
    std::optional<std::chrono::steady_clock::time_point> busySince_;  // first refused commit in a row
};

}  // namespace cardgame
