#include "platform/device/SavedSettings.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/device/DataDirectory.h"
#include "platform/device/MoveAside.h"
#include "platform/device/SettingsDatabase.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// write() hands each int over as an int32_t, so a wider int would be cut.
static_assert(sizeof(int) == sizeof(int32_t), "saved settings are 32-bit integers");

namespace {
constexpr const char* kFileName = "settings.db";
// Changes the file could not take by the end of a run, for the next launch.
constexpr const char* kPendingFileName = "settings.pending.db";
// Pausing may wait this long for the write lock, so that its commit lands at once even while the
// worker holds the lock for a moment.
constexpr int kFinalWaitMilliseconds = 250;
// Quitting waits longer for another process to let go of the file before the changes are kept beside it.
constexpr int kQuitWaitSeconds = 3;
// The worker holds the write lock for milliseconds; a lock held this long is another process's.
constexpr auto kLockReportDelay = std::chrono::seconds(1);

std::string counted(size_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

SavedSettings::SavedSettings(Runtime& runtime) : runtime_(runtime) {
    const auto directory = DataDirectory::resolve(runtime.options().dataDir);
    if (directory.empty()) {
        report(
            "Saved settings: there is no data directory (neither XDG_DATA_HOME nor HOME names one); "
            "play goes on in memory and nothing is saved.");
    } else {
        database_ = std::make_unique<SettingsDatabase>(directory / kFileName);
        for (const auto& line : database_->problems()) report(line);
        for (auto& [key, value] : database_->takeLoaded())
            values_[std::move(key)] = Entry{value, true, false, value};
        if (database_->state() != SettingsDatabase::State::Writable) database_.reset();
        pendingFile_.emplace(directory / kPendingFileName);
        takePending();
    }
    runtime.hooks().plug(FrameSlot::SettingsCommit, [this] { commit(); });
    runtime.pauseSignal().add([this](bool) {
        write(kFinalWaitMilliseconds);
        if (database_) database_->requestCheckpoint();
    });
    runtime.quitSignal().add([this] {
        finish();
        if (database_) database_->checkpointNow();
    });
    // A scene load is already a pause in play: a good moment to fold the log back.
    runtime.sceneLoadedSignal().add([this] {
        commit();
        if (database_) database_->checkpointNow();
    });
}

SavedSettings::~SavedSettings() {
    finish();
}

// Changes an earlier run kept beside the file: written now, except where the file holds another value
// than the one that run last saw, which another program wrote later and so is newer.
void SavedSettings::takePending() {
    if (!pendingFile_->exists()) return;
    const std::string kept = pendingFile_->file().string();
    if (!database_) {
        report("Saved settings: " + kept +
               " holds changes an earlier run could not write; they stay there for a launch that can write " +
               file().string() + ".");
        return;
    }
    std::string problem;
    const auto pending = pendingFile_->read(problem);
    if (!pending) {
        std::string why;
        const auto aside = moveAside(pendingFile_->file(), why);
        report("Saved settings: " + kept +
               " should hold changes an earlier run could not write, but it cannot be used (" + problem +
               "); " +
               (aside ? "moved it to " + aside->string() + "."
                      : "could not move it aside either (" + why + ")."));
        return;
    }
    if (pending->wipe) deleteAll();
    size_t taken = 0;
    for (const PendingChange& change : pending->changes) {
        const auto it = values_.find(change.key);
        const bool newer =
            !pending->wipe && it != values_.end() && it->second.present && it->second.value != change.base;
        if (newer) continue;
        change.value ? setInt(change.key, *change.value) : deleteKey(change.key);
        ++taken;
    }
    pendingFileHeld_ = true;
    const size_t skipped = pending->changes.size() - taken;
    report("Saved settings: writing the " +
           counted(pending->changes.size() + pending->wipe, "change", "changes") +
           " an earlier run kept in " + kept +
           (skipped ? " (another program has written " + counted(skipped, "of their keys", "of their keys") +
                          " since; " + (skipped == 1 ? "its newer value stays)" : "their newer values stay)")
                    : "") +
           ".");
    write(kFinalWaitMilliseconds);
    if (database_ && pendingFileHeld_ && pendingChanges() == 0) dropPendingFile();  // nothing left to write
}

void SavedSettings::dropPendingFile() {
    // The changes are on the disk for good before their only other copy goes.
    database_->checkpointNow();
    std::string problem;
    if (!pendingFile_->remove(problem))
        report("Saved settings: wrote the changes kept in " + pendingFile_->file().string() +
               " but cannot remove it (" + problem + "); the next launch writes them again.");
    pendingFileHeld_ = false;
}

void SavedSettings::finish() {
    lockReported_ = true;  // what becomes of the changes of a lock that outlasts the wait is said below
    write(keptAtQuit_ ? 0 : kQuitWaitSeconds * 1000);
    if (database_ && pendingChanges() > 0) keepPending();
}

// The lock is still held: what the file could not take goes into a file of its own, and stays
// pending here too, so that a later write (of more changes, at the end of the run) keeps them all.
void SavedSettings::keepPending() {
    PendingChanges pending{wipePending_, {}};
    for (const auto* item : dirty_)
        pending.changes.push_back(
            {item->first, item->second.present ? std::optional<int32_t>(item->second.value) : std::nullopt,
             item->second.stored});
    const std::string count = counted(pendingChanges(), "change", "changes");
    const std::string locked = "Saved settings: " + database_->file().string() +
                               " is still locked by another process after waiting " +
                               std::to_string(kQuitWaitSeconds) + " s";
    std::string problem;
    if (pendingFile_->write(pending, problem)) {
        pendingFileHeld_ = true;
        if (!keptAtQuit_)
            report(locked + "; the " + count + " it could not write " +
                   (pendingChanges() == 1 ? "is" : "are") + " kept in " + pendingFile_->file().string() +
                   " and written at the next launch.");
    } else {
        report(locked + ", and the " + count + " it could not write could not be kept in " +
               pendingFile_->file().string() + " either (" + problem + "); they are lost.");
    }
    keptAtQuit_ = true;
}

int SavedSettings::getInt(std::string_view key) const {
    const auto it = values_.find(key);
    // A deleted key stays in the map until a write clears it, so finding the entry is not enough.
    return it != values_.end() && it->second.present ? it->second.value : 0;
}

bool SavedSettings::hasKey(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.present;
}

std::vector<std::pair<std::string, int>> SavedSettings::entries() const {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& [key, entry] : values_)
        if (entry.present) out.emplace_back(key, entry.value);
    std::sort(out.begin(), out.end());
    return out;
}

void SavedSettings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    Entry& e = it->second;
    // Storing the value a key already has is no change, so code that does so every frame causes no
    // writes.
    if (e.present && e.value == value) return;
    e.value = value;
    e.present = true;
    markDirty(*it);
}

void SavedSettings::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->second.present) return;
    // The entry stays, marked absent, because write() needs its key to pass the deletion on.
    it->second.present = false;
    markDirty(*it);
}

void SavedSettings::deleteAll() {
    // dirty_ points into the map, so the two must be emptied together. Values set after this go to
    // the database in the same call as the wipe.
    values_.clear();
    dirty_.clear();
    wipePending_ = true;
}

void SavedSettings::markDirty(Map::value_type& item) {
    // The flag keeps an entry in dirty_ only once however often it changes: set to 3, then to 5,
    // then deleted is one change, the deletion.
    if (item.second.dirty) return;
    item.second.dirty = true;
    dirty_.push_back(&item);
}

void SavedSettings::commit() {
    write(0);
}

void SavedSettings::write(int waitMilliseconds) {
    if (dirty_.empty() && !wipePending_) return;
    if (database_) {
        std::vector<SettingsDatabase::Change> changes;
        changes.reserve(dirty_.size());
        for (const auto* item : dirty_)
            changes.push_back({item->first, item->second.present ? std::optional<int32_t>(item->second.value)
                                                                 : std::nullopt});
        switch (database_->write(wipePending_, changes, waitMilliseconds)) {
            case SettingsDatabase::WriteResult::Written:
                busySince_.reset();
                if (pendingFileHeld_) dropPendingFile();
                break;
            case SettingsDatabase::WriteResult::Busy: {
                const auto now = std::chrono::steady_clock::now();
                if (!busySince_) busySince_ = now;
                if (!lockReported_ && now - *busySince_ >= kLockReportDelay && !database_->workerWriting()) {
                    lockReported_ = true;
                    report("Saved settings: " + database_->file().string() +
                           " is locked by another process (" + database_->lastError() +
                           "); play goes on in memory and the changes are written once it is free (if "
                           "it is still locked at quit, they are kept beside it for the next launch).");
                }
                return;
            }
            case SettingsDatabase::WriteResult::Failed:
                report("Saved settings: cannot write " + database_->file().string() + " (" +
                       database_->lastError() +
                       "); play goes on in memory and changes from now on are not saved.");
                database_.reset();
                break;
        }
    }
    // Written, or never to be written: either way nothing is pending any more.
    for (auto* item : dirty_) {
        item->second.dirty = false;
        item->second.stored = item->second.present ? std::optional<int>(item->second.value) : std::nullopt;
    }
    for (auto* item : dirty_)
        if (!item->second.present) values_.erase(values_.find(item->first));
    dirty_.clear();
    wipePending_ = false;
}

bool SavedSettings::saving() const {
    return database_ != nullptr;
}

// Resolved afresh rather than asked of database_, so the path is still known after saving has
// stopped.
std::filesystem::path SavedSettings::file() const {
    const auto directory = DataDirectory::resolve(runtime_.options().dataDir);
    return directory.empty() ? directory : directory / kFileName;
}

int SavedSettings::logPages() const {
    return database_ ? database_->logPages() : 0;
}

int SavedSettings::checkpointsCompleted() const {
    return database_ ? database_->checkpointsCompleted() : 0;
}

void SavedSettings::report(const std::string& line) {
    runtime_.log().write(line);
    if (!runtime_.options().echoLog) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace cardgame
