#include "platform/device/SavedSettings.h"

#include <chrono>
#include <cstdio>

#include "platform/device/DataDirectory.h"
#include "platform/device/SettingsDatabase.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

static_assert(sizeof(int) == sizeof(int32_t), "saved settings are 32-bit integers");

namespace {
constexpr const char* kFileName = "settings.db";
// Pausing and quitting may wait this long for the write lock, so that their commit lands at once even
// while the worker holds the lock for a moment.
constexpr int kFinalWaitMilliseconds = 250;
// The worker holds the write lock for milliseconds; a lock held this long is another process's.
constexpr auto kLockReportDelay = std::chrono::seconds(1);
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
            values_[std::move(key)] = Entry{value, true, false};
        if (database_->state() != SettingsDatabase::State::Writable) database_.reset();
    }
    runtime.hooks().plug(FrameSlot::SettingsCommit, [this] { commit(); });
    runtime.pauseSignal().add([this](bool) {
        write(kFinalWaitMilliseconds);
        if (database_) database_->requestCheckpoint();
    });
    runtime.quitSignal().add([this] {
        write(kFinalWaitMilliseconds);
        if (database_) database_->checkpointNow();
    });
    // A scene load is already a pause in play: a good moment to fold the log back.
    runtime.sceneLoadedSignal().add([this] {
        commit();
        if (database_) database_->checkpointNow();
    });
}

SavedSettings::~SavedSettings() {
    write(kFinalWaitMilliseconds);
}

int SavedSettings::getInt(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.present ? it->second.value : 0;
}

bool SavedSettings::hasKey(std::string_view key) const {
    const auto it = values_.find(key);
    return it != values_.end() && it->second.present;
}

void SavedSettings::setInt(std::string_view key, int value) {
    auto it = values_.find(key);
    if (it == values_.end()) it = values_.emplace(std::string(key), Entry{}).first;
    Entry& e = it->second;
    if (e.present && e.value == value) return;
    e.value = value;
    e.present = true;
    markDirty(*it);
}

void SavedSettings::deleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end() || !it->second.present) return;
    it->second.present = false;
    markDirty(*it);
}

void SavedSettings::deleteAll() {
    values_.clear();
    dirty_.clear();
    wipePending_ = true;
}

void SavedSettings::markDirty(Map::value_type& item) {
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
                break;
            case SettingsDatabase::WriteResult::Busy: {
                const auto now = std::chrono::steady_clock::now();
                if (!busySince_) busySince_ = now;
                if (!lockReported_ && now - *busySince_ >= kLockReportDelay && !database_->workerWriting()) {
                    lockReported_ = true;
                    report("Saved settings: " + database_->file().string() +
                           " is locked by another process (" + database_->lastError() +
                           "); play goes on in memory and the changes are written once it is free.");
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
    for (auto* item : dirty_) item->second.dirty = false;
    for (auto* item : dirty_)
        if (!item->second.present) values_.erase(values_.find(item->first));
    dirty_.clear();
    wipePending_ = false;
}

bool SavedSettings::saving() const {
    return database_ != nullptr;
}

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
