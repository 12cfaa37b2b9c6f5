#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace cardgame {

// A change to the saved settings that their file could not take.
struct PendingChange {
    std::string key;
    std::optional<int32_t> value;  // nullopt: the key was deleted
    // What the settings file held for the key when the run last read or wrote it; nullopt: nothing.
    // A file that holds something else by the next launch was written by another program since.
    std::optional<int32_t> base;
};

struct PendingChanges {
    bool wipe = false;  // every key was deleted before the changes
    std::vector<PendingChange> changes;
};

// The changes a run could not write into the settings file because another process held it to the
// end, kept in a small SQLite file of their own beside it for the next launch to write. The file is
// written whole under a temporary name, synced and renamed over the old one, so a crash leaves either
// the old set or the new one.
class PendingChangesFile {
  public:
    explicit PendingChangesFile(std::filesystem::path file) : file_(std::move(file)) {}

    const std::filesystem::path& file() const { return file_; }
    // True when anything at all is at the file's name.
    bool exists() const;
    // Nullopt, with `problem` saying why, when the file is not a set of changes this game wrote.
    std::optional<PendingChanges> read(std::string& problem) const;
    bool write(const PendingChanges& changes, std::string& problem) const;
    bool remove(std::string& problem) const;

  private:
    std::filesystem::path file_;
};

}  // namespace cardgame
