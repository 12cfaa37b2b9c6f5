#include "platform/device/SettingsDatabase.h"

#include <sqlite3.h>

#include <chrono>
#include <limits>
#include <thread>

#include "platform/device/MoveAside.h"
#include "platform/device/WalCheckpointer.h"

namespace cardgame {

namespace {

// Waiting this long for another connection at start is harmless; once play runs, nothing waits.
// Log pages (4 KiB each) after which the worker copies the log back into the database. While a
// checkpoint runs, a commit can wait for the disk (the kernel writing back the log's last page) or
// for SQLite's in-process lock; the fewer checkpoints, the fewer such waits. This is SQLite's own
// automatic threshold, so the log stays as long as it would anyway.
constexpr int kCheckpointPages = 1000;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value INTEGER NOT NULL CHECK (value BETWEEN -2147483648 AND 2147483647)"
    ") STRICT, WITHOUT ROWID";

// SQLite counts every allocation under one process-wide lock. The worker allocates all through a
// checkpoint; a frame-thread commit that has to wait for that lock while the worker is switched out
// waits milliseconds. Nothing here reads the counts, so they are switched off before SQLite starts
// (SQLite refuses, harmlessly, once it has started).
[[maybe_unused]] const bool kAllocationCountsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;

long long scalar(sqlite3* db, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    long long out = -1;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        out = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return out;
}

}  // namespace

SettingsDatabase::SettingsDatabase(std::filesystem::path file)
    : file_(std::move(file)), nextRequestAt_(kCheckpointPages) {
    const auto where = "Saved settings: " + file_.string();
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        problems_.push_back("Saved settings: cannot create the data directory " +
                            file_.parent_path().string() + " (" + ec.message() +
                            "); play goes on in memory and nothing is saved.");
        state_ = State::ReadOnly;
        return;
    }
    // A second round only follows a damaged file that was moved aside.
    for (int round = 0; round < 2; ++round) {
        std::string reason;
        const Attempt result = attempt(reason);
        if (result == Attempt::Ready) {
            state_ = State::Writable;
            checkpointer_ = std::make_unique<WalCheckpointer>(file_);
            return;
        }
        closeConnection();
        if (result == Attempt::Busy) {
            loaded_.clear();
            problems_.push_back(where + " is locked by another process (" + reason +
                                "); play goes on in memory and nothing is saved this run.");
            state_ = State::Locked;
            return;
        }
        if (result == Attempt::Unwritable) {
            // The values may have been read before the first write was refused.
            const bool kept = !loaded_.empty() || readOnlyFallback();
            problems_.push_back("Saved settings: cannot write " + file_.string() + " (" + reason +
                                "); play goes on in memory" + (kept ? " from the saved values" : "") +
                                " and changes are not saved.");
            state_ = State::ReadOnly;
            return;
        }
        if (round == 1) break;
        std::string why;
        const auto aside = moveAside(file_, why);
        if (!aside) {
            problems_.push_back(where + " is not a usable settings database (" + reason +
                                ") and could not be moved aside (" + why +
                                "); play goes on in memory and nothing is saved.");
            state_ = State::ReadOnly;
            return;
        }
        problems_.push_back(where + " is not a usable settings database (" + reason + "); moved it to " +
                            aside->string() + " and starting with fresh settings.");
    }
    problems_.push_back(
        where + " was made fresh and still cannot be used; play goes on in memory and nothing is saved.");
    state_ = State::ReadOnly;
}

SettingsDatabase::~SettingsDatabase() {
    checkpointer_.reset();
    // Closing the last connection checkpoints the log into the database and deletes it.
    closeConnection();
}

// Checks the file before anything opens it for writing: a connection that can write folds the log
// into the file when it closes, so a damaged file would no longer be the file as it was found. Ready
// with `checked` false when it cannot be read this way (the check is then made on the connection that
// writes, which is kept from folding the log in until the file is known to be sound).
SettingsDatabase::Attempt SettingsDatabase::inspect(std::string& reason, bool& checked) {
    checked = false;
    sqlite3* db = nullptr;
    const int rc = openSqliteToInspect(file_, db);
    Attempt result;
    if (rc == SQLITE_OK) {
        result = checkSqliteIntegrity(db, reason);
    } else {
        result = classifySqlite(db, rc, reason);
    }
    sqlite3_close_v2(db);
    if (result == Attempt::Unwritable) {
        reason.clear();
        return Attempt::Ready;
    }
    checked = result == Attempt::Ready;
    return result;
}

SettingsDatabase::Attempt SettingsDatabase::attempt(std::string& reason) {
    const auto classify = [&](int rc) { return classifySqlite(db_, rc, reason); };
    loaded_.clear();
    if (const auto unusable = unusableSqliteFile(file_)) {
        reason = *unusable;
        return Attempt::Damaged;
    }
    bool checked = false;
    if (std::filesystem::exists(file_))
        if (const Attempt seen = inspect(reason, checked); seen != Attempt::Ready) return seen;
    if (const Attempt opened = openSqliteForWriting(file_, db_, reason); opened != Attempt::Ready) return opened;

    // Nothing is changed in the file until it is known to be ours: sound, and either empty or holding
    // a settings table of our shape.
    if (!checked)
        if (const Attempt sound = checkSqliteIntegrity(db_, reason); sound != Attempt::Ready) return sound;
    const long long tables = scalar(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    const bool hasTable =
        scalar(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'settings'") == 1;
    if (tables < 0) return classify(sqlite3_errcode(db_));
    if (tables > 0 && !hasTable) {
        reason = "it holds other tables and no settings table";
        return Attempt::Damaged;
    }
    if (hasTable) {
        if (const Attempt read = load(db_, reason); read != Attempt::Ready) return read;
        if (!prepareStatements(reason)) return Attempt::Damaged;
    }

    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return Attempt::Unwritable;
    }
    if (const Attempt wal = switchSqliteToWal(db_, reason); wal != Attempt::Ready) return wal;
    // The automatic checkpoint stalls the commit that triggers it; the worker checkpoints instead.
    int rc = sqlite3_exec(
        db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=4194304",
        nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    if (!hasTable) {
        rc = sqlite3_exec(db_, kCreateTable, nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return classify(rc);
        if (!prepareStatements(reason)) return Attempt::Unwritable;
    }
    // The first commit into a fresh log writes and syncs its header: do it now, at start, rather than
    // in the first frame that writes.
    WalCheckpointer::startLogOver(db_);
    sqlite3_busy_timeout(db_, 0);
    // Replaces the automatic checkpoint's hook: it only counts pages and wakes the worker.
    sqlite3_wal_hook(db_, &SettingsDatabase::onWalCommit, this);
    // Ours from now on: closing folds the log back in, so a quit leaves one file.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return Attempt::Ready;
}

SettingsDatabase::Attempt SettingsDatabase::load(sqlite3* db, std::string& reason) {
    loaded_.clear();
    // Only a table that is not ours makes the file unusable; a lock or a failing disk leaves it be.
    const auto failed = [&](int rc) {
        reason = "the settings table cannot be read: " + sqliteError(db, rc);
        loaded_.clear();
        if (isSqliteBusy(rc)) return Attempt::Busy;
        if (isSqliteDamage(rc) || (rc & 0xff) == SQLITE_ERROR) return Attempt::Damaged;
        return Attempt::Unwritable;
    };
    sqlite3_stmt* rows = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &rows, nullptr);
    if (rc != SQLITE_OK) return failed(rc);
    while ((rc = sqlite3_step(rows)) == SQLITE_ROW) {
        const sqlite3_int64 value = sqlite3_column_int64(rows, 1);
        if (sqlite3_column_type(rows, 0) != SQLITE_TEXT || sqlite3_column_type(rows, 1) != SQLITE_INTEGER ||
            value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
            sqlite3_finalize(rows);
            reason = "the settings table holds a row that is not a text key with a 32-bit integer";
            loaded_.clear();
            return Attempt::Damaged;
        }
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
        loaded_.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(rows, 0))),
                             static_cast<int32_t>(value));
    }
    sqlite3_finalize(rows);
    return rc == SQLITE_DONE ? Attempt::Ready : failed(rc);
}

bool SettingsDatabase::prepareStatements(std::string& reason) {
    const struct {
        sqlite3_stmt** statement;
        const char* sql;
    } statements[] = {
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_,
         "INSERT INTO settings (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
         "excluded.value"},
        {&erase_, "DELETE FROM settings WHERE key = ?1"},
        {&wipe_, "DELETE FROM settings"},
    };
    for (const auto& s : statements) {
        const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.statement, nullptr);
        if (rc != SQLITE_OK) {
            reason = "the settings table has another shape: " + sqliteError(db_, rc);
            return false;
        }
    }
    return true;
}

bool SettingsDatabase::readOnlyFallback() {
    if (!std::filesystem::exists(file_)) return false;
    // Reading a WAL file needs its shared-memory index, which a read-only folder cannot hold; as a last
    // resort the file is read as it lies (after a clean quit the log is empty anyway).
    for (const char* query : {"?mode=ro", "?immutable=1"}) {
        sqlite3* db = nullptr;
        const std::string uri = "file:" + sqliteUriPath(file_) + query;
        bool ok =
            sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                            nullptr) == SQLITE_OK;
        std::string ignored;
        ok = ok && load(db, ignored) == Attempt::Ready;
        sqlite3_close_v2(db);
        if (ok) return true;
    }
    return false;
}

void SettingsDatabase::closeConnection() {
    for (sqlite3_stmt** s : {&begin_, &commit_, &rollback_, &upsert_, &erase_, &wipe_}) {
        sqlite3_finalize(*s);
        *s = nullptr;
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

SettingsDatabase::WriteResult SettingsDatabase::write(bool wipe, const std::vector<Change>& changes,
                                                      int waitMilliseconds) {
    if (state_ != State::Writable) {
        lastError_ = "the file is not open for writing";
        return WriteResult::Failed;
    }
    if (waitMilliseconds > 0) sqlite3_busy_timeout(db_, waitMilliseconds);
    const WriteResult result = writeTransaction(wipe, changes);
    if (waitMilliseconds > 0) sqlite3_busy_timeout(db_, 0);
    return result;
}

SettingsDatabase::WriteResult SettingsDatabase::writeTransaction(bool wipe,
                                                                 const std::vector<Change>& changes) {
    const auto run = [](sqlite3_stmt* statement) {
        const int rc = sqlite3_step(statement);
        sqlite3_reset(statement);
        return rc;
    };
    int rc = run(begin_);
    if (rc != SQLITE_DONE) {
        lastError_ = sqliteError(db_, rc);
        if (isSqliteBusy(rc)) return WriteResult::Busy;
        state_ = State::ReadOnly;
        return WriteResult::Failed;
    }
    const auto fail = [&](int failed) {
        lastError_ = sqliteError(db_, failed);
        if (sqlite3_get_autocommit(db_) == 0) run(rollback_);
        if (isSqliteBusy(failed)) return WriteResult::Busy;
        state_ = State::ReadOnly;
        return WriteResult::Failed;
    };
    if (wipe && (rc = run(wipe_)) != SQLITE_DONE) return fail(rc);
    for (const Change& change : changes) {
        // Keys come from game code and scripts: they are only ever bound, never part of the SQL text.
        sqlite3_stmt* statement = change.value ? upsert_ : erase_;
        sqlite3_bind_text(statement, 1, change.key.data(), static_cast<int>(change.key.size()),
                          SQLITE_STATIC);
        if (change.value) sqlite3_bind_int(statement, 2, *change.value);
        if ((rc = run(statement)) != SQLITE_DONE) return fail(rc);
    }
    if ((rc = run(commit_)) != SQLITE_DONE) return fail(rc);
    return WriteResult::Written;
}

void SettingsDatabase::requestCheckpoint() {
    if (checkpointer_) checkpointer_->request();
}

int SettingsDatabase::checkpointsCompleted() const {
    return checkpointer_ ? checkpointer_->completed() : 0;
}

void SettingsDatabase::checkpointNow() {
    if (state_ != State::Writable || walPages_ == 0) return;
    // Waits for the worker when it is in the middle of one (play is not running meanwhile). SQLite
    // answers busy at once while another checkpoint runs, without asking the busy handler.
    sqlite3_busy_timeout(db_, kSqliteOpenBusyMilliseconds);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kSqliteOpenBusyMilliseconds);
    int rc;
    while ((rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr)) ==
               SQLITE_BUSY &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (rc == SQLITE_OK) {
        WalCheckpointer::startLogOver(db_);  // so that the next commit does not sync the new header
        walPages_ = 0;                       // that page is no one's writes: the next load has nothing to do
    }
    sqlite3_busy_timeout(db_, 0);
}

bool SettingsDatabase::workerWriting() const {
    return checkpointer_ && checkpointer_->writing();
}

int SettingsDatabase::onWalCommit(void* context, sqlite3*, const char*, int pages) {
    auto& self = *static_cast<SettingsDatabase*>(context);
    // A log shorter than the last request point by a whole step has started over.
    if (pages + kCheckpointPages < self.nextRequestAt_) self.nextRequestAt_ = kCheckpointPages;
    // One request per step of growth: a worker that cannot catch up is not asked again every commit.
    if (pages >= self.nextRequestAt_) {
        self.requestCheckpoint();
        self.nextRequestAt_ = pages + kCheckpointPages;
    }
    self.walPages_ = pages;
    return SQLITE_OK;
}

}  // namespace cardgame
