#include "store/StoreMemory.h"

#include <cstdio>

#include "platform/device/DataDirectory.h"
#include "platform/device/SnapshotDatabase.h"
#include "platform/device/SqliteFileCheck.h"
#include "platform/scene/Runtime.h"
#include "store/StoreKeeper.h"

namespace cardgame {

namespace {
// Ending the scene, pausing and quitting may wait this long for the write lock.
constexpr int kFinalWaitMilliseconds = 250;
}  // namespace

StoreMemory::StoreMemory(Runtime& runtime) : runtime_(runtime) {
    // A scene load ends the store while it still stands whole.
    runtime.sceneEndingSignal().add([this] {
        for (const Ref<StoreKeeper>& keeper : runtime_.findObjectsOfType<StoreKeeper>()) keeper->Keep();
    });
    const auto directory = DataDirectory::resolve(runtime.options().dataDir);
    if (directory.empty())
        report("Store memory: there is no data directory; the store is not kept between launches.");
    else
        open(directory / kFileName);
}

StoreMemory::~StoreMemory() = default;

void StoreMemory::open(const std::filesystem::path& file) {
    database_ = std::make_unique<SnapshotDatabase>(
        file, SnapshotDatabase::Identity{kOwner, StoreSnapshot::kVersion, "Store memory"});
    size_t told = 0;
    const auto tell = [&] {
        const auto& lines = database_->problems();
        for (; told < lines.size(); ++told) report(lines[told]);
    };
    tell();
    if (const auto& text = database_->loaded(); text && !text->empty()) {
        std::string problem;
        snapshot_ = StoreSnapshot::fromText(*text, problem);
        if (snapshot_) {
            written_ = *text;
        } else if (database_->state() == SnapshotDatabase::State::Writable) {
            database_->setAside("it holds no store this game can read: " + problem);
            tell();
        } else {
            report("Store memory: " + file.string() + " holds no store this game can read (" + problem +
                   "); starting new.");
        }
    }
    if (database_->state() != SnapshotDatabase::State::Writable) database_.reset();
}

void StoreMemory::keep(const StoreSnapshot& snapshot, bool final) {
    snapshot_ = snapshot;
    if (!database_) return;
    std::string text = snapshot.toText();
    if (text == written_) return;
    if (database_->write(text, final ? kFinalWaitMilliseconds : 0)) {
        written_ = std::move(text);
        busyInARow_ = 0;
        return;
    }
    if (database_->state() == SnapshotDatabase::State::Writable) {
        // The lock is held: the next keep tries again. The checkpoint worker holds it for a moment
        // now and then; a lock that refuses keeps seconds apart is another process's.
        if (++busyInARow_ >= 2 && !busyReported_)
            report("Store memory: " + database_->file().string() + " is locked by another process (" +
                   database_->lastError() + "); the store is written once it is free.");
        busyReported_ = true;
        return;
    }
    report("Store memory: cannot write " + database_->file().string() + " (" + database_->lastError() +
           "); the store is kept for this run only.");
    database_.reset();
}

bool StoreMemory::forget(const std::filesystem::path& dataDir, std::string& problem) {
    const auto directory = DataDirectory::resolve(dataDir);
    if (directory.empty()) return true;
    const auto file = directory / kFileName;
    // The log first: a file left without it is the store as last checkpointed, never a mix.
    for (const char* suffix : {"-wal", "-shm", "-journal", ""}) {
        std::error_code ec;
        std::filesystem::remove(withSuffix(file, suffix), ec);
        if (ec) {
            problem = "cannot remove " + withSuffix(file, suffix).string() + ": " + ec.message();
            return false;
        }
    }
    return true;
}

void StoreMemory::report(const std::string& line) {
    runtime_.log().write(line);
    if (!runtime_.options().echoLog) std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace cardgame
