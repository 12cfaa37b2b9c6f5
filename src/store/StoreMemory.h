#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "store/StoreSnapshot.h"

namespace cardgame {

class Runtime;
class SnapshotDatabase;

// What the run remembers of the store, kept across launches in `store.db` in the data directory
// beside the saved settings (a file of its own, so the settings keep their shape). Opened at the
// first entry to the store in a run; a file it cannot use is reported once in the debug log (and on
// stderr) and the store starts new. With no file the store starts as its scene authors it.
class StoreMemory {
  public:
    static constexpr const char* kFileName = "store.db";
    // The file's owner mark ("CGST"): a database of anything else is not the store's.
    static constexpr int kOwner = 0x43475354;

    explicit StoreMemory(Runtime& runtime);
    ~StoreMemory();
    StoreMemory(const StoreMemory&) = delete;
    StoreMemory& operator=(const StoreMemory&) = delete;

    // The store as last kept; nullopt for a new store.
    const std::optional<StoreSnapshot>& snapshot() const { return snapshot_; }
    // Keeps the store as it now stands: for this run at once, in the file unless it holds it already.
    // While another connection holds the file the write waits for the next keep; a `final` keep (the
    // scene ends, a pause, the quit) waits a moment for the lock first.
    void keep(const StoreSnapshot& snapshot, bool final);
    // False while nothing reaches the file (no data directory, a newer game's file, a failing disk).
    bool saving() const { return database_ != nullptr; }

    // Removes the store's file from the data directory, so the next entry starts a new store. False,
    // with `problem`, when it is there and cannot be removed.
    static bool forget(const std::filesystem::path& dataDir, std::string& problem);

  private:
    void open(const std::filesystem::path& file);
    void report(const std::string& line);

    Runtime& runtime_;
    std::unique_ptr<SnapshotDatabase> database_;
    std::optional<StoreSnapshot> snapshot_;
    std::string written_;  // the text the file holds, as this run last read or wrote it
    int busyInARow_ = 0;   // keeps refused by a lock since the last one written
    bool busyReported_ = false;
};

}  // namespace cardgame
