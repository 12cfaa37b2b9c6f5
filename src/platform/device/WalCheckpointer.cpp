#include "platform/device/WalCheckpointer.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <string>

namespace cardgame {

namespace {
// Pause between rounds while commits keep coming, doubling up to the longest: a writer that never
// pauses (a headless run at full speed) meets a checkpoint, and its syncs, ever more rarely.
constexpr auto kFirstRetryDelay = std::chrono::milliseconds(20);
constexpr auto kLongestRetryDelay = std::chrono::milliseconds(640);
// A log this short is left until the frame thread asks again.
constexpr int kShortLog = 64;
}  // namespace

WalCheckpointer::WalCheckpointer(std::filesystem::path file) : file_(std::move(file)) {
    thread_ = std::thread([this] { run(); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(stopMutex_);
        stopping_.store(true);
    }
    stopped_.notify_one();
    requested_.store(1);
    requested_.notify_one();
    thread_.join();
}

void WalCheckpointer::request() {
    if (requested_.exchange(1) == 0) requested_.notify_one();
}

bool WalCheckpointer::startLogOver(sqlite3* db) {
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    sqlite3_stmt* read = nullptr;
    long long version = 0;
    bool ok = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) == SQLITE_OK &&
              sqlite3_step(read) == SQLITE_ROW;
    if (ok) version = sqlite3_column_int64(read, 0);
    sqlite3_finalize(read);
    // The value is the file's own, written back as it was: nothing changes but the log.
    const std::string write = "PRAGMA user_version = " + std::to_string(version);
    ok = ok && sqlite3_exec(db, write.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    ok = ok && sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok && sqlite3_get_autocommit(db) == 0) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok;
}

void WalCheckpointer::run() {
    sqlite3* db = nullptr;
    // The frame connection created the file; this one never creates it.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // A connection learns that the file is in WAL mode on its first read; until then a checkpoint
    // does nothing.
    if (db && sqlite3_exec(db,
                           "PRAGMA wal_autocheckpoint=0; PRAGMA synchronous=NORMAL;"
                           " SELECT count(*) FROM sqlite_schema",
                           nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        db = nullptr;
    }
    // The worker's own commits report the log's length here; 1 means the log started over.
    int pagesAfterWrite = 0;
    if (db)
        sqlite3_wal_hook(
            db,
            [](void* out, sqlite3*, const char*, int pages) {
                *static_cast<int*>(out) = pages;
                return SQLITE_OK;
            },
            &pagesAfterWrite);
    while (true) {
        requested_.wait(0);
        if (stopping_.load()) break;
        requested_.store(0);
        // Commits that come in while a checkpoint runs keep the log from starting over; they are
        // copied by another round a moment later, until the log starts over or is short enough to
        // wait for the next request.
        auto delay = kFirstRetryDelay;
        while (db && !stopping_.load()) {
            int logged = 0, copied = 0;
            // Passive: copies what it can without waiting on the writer, so commits never queue behind it.
            if (sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, &logged, &copied) !=
                SQLITE_OK)
                break;
            if (logged < kShortLog) break;
            if (copied == logged) {
                writing_.store(true);
                const bool restarted = startLogOver(db) && pagesAfterWrite == 1;
                writing_.store(false);
                if (restarted) break;
            }
            {
                std::unique_lock lock(stopMutex_);
                stopped_.wait_for(lock, delay, [this] { return stopping_.load(); });
            }
            delay = std::min(delay * 2, kLongestRetryDelay);
        }
        completed_.fetch_add(1);
    }
    sqlite3_close_v2(db);
}

}  // namespace cardgame
