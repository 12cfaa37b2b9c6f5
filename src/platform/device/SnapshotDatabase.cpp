#include "platform/device/SnapshotDatabase.h"

#include <sqlite3.h>

#include "platform/device/MoveAside.h"
#include "platform/device/WalCheckpointer.h"

namespace cardgame {

namespace {

// Waiting this long for another connection at start is harmless; once play runs, nothing waits.
// Log pages after which the worker copies the log back, off the frame thread.
constexpr int kCheckpointPages = 256;

constexpr const char* kCreateTable =
    "CREATE TABLE snapshot ("
    " id INTEGER PRIMARY KEY CHECK (id = 1),"
    " body TEXT NOT NULL"
    ") STRICT";

long long scalar(sqlite3* db, const std::string& sql) {
    sqlite3_stmt* statement = nullptr;
    long long out = -1;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        out = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return out;
}

}  // namespace

SnapshotDatabase::SnapshotDatabase(std::filesystem::path file, Identity identity)
    : file_(std::move(file)), identity_(std::move(identity)) {
    open();
}

SnapshotDatabase::~SnapshotDatabase() {
    checkpointer_.reset();
    // Closing the last connection checkpoints the log into the database and deletes it.
    closeConnection();
}

void SnapshotDatabase::open() {
    const auto where = identity_.what + ": " + file_.string();
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        problems_.push_back(identity_.what + ": cannot create the data directory " +
                            file_.parent_path().string() + " (" + ec.message() + "); nothing is kept.");
        state_ = State::ReadOnly;
        return;
    }
    // A second round only follows a damaged file that was moved aside.
    for (int round = 0; round < 2; ++round) {
        std::string reason;
        const SqliteVerdict result = attempt(reason);
        if (result == SqliteVerdict::Ready) {
            state_ = State::Writable;
            checkpointer_ = std::make_unique<WalCheckpointer>(file_);
            return;
        }
        closeConnection();
        if (newer_) {
            problems_.push_back(where + " " + reason +
                                "; it is left as it is, and nothing is kept this run.");
            state_ = State::Newer;
            return;
        }
        if (result == SqliteVerdict::Busy || result == SqliteVerdict::Unwritable) {
            problems_.push_back(where + " cannot be written (" + reason + "); " +
                                (loaded_ ? "starting from what it holds, " : std::string()) +
                                "and changes are not kept.");
            state_ = State::ReadOnly;
            return;
        }
        if (round == 1) break;
        std::string why;
        const auto aside = moveAside(file_, why);
        if (!aside) {
            problems_.push_back(where + " cannot be used (" + reason + ") and could not be moved aside (" +
                                why + "); nothing is kept.");
            state_ = State::ReadOnly;
            return;
        }
        problems_.push_back(where + " cannot be used (" + reason + "); moved it to " + aside->string() +
                            " and starting new.");
    }
    problems_.push_back(where + " was made fresh and still cannot be used; nothing is kept.");
    state_ = State::ReadOnly;
}

// Checks the file before anything opens it for writing, as the saved settings do: a connection that
// can write folds the log into the file when it closes, so a damaged or newer file would no longer be
// as it was found. Ready with `checked` false when it cannot be read this way.
SqliteVerdict SnapshotDatabase::inspect(std::string& reason, bool& checked) {
    checked = false;
    sqlite3* db = nullptr;
    const int rc = openSqliteToInspect(file_, db);
    SqliteVerdict result;
    bool fresh = false;
    if (rc == SQLITE_OK) {
        result = checkSqliteIntegrity(db, reason);
        if (result == SqliteVerdict::Ready) result = identify(db, reason, fresh);
    } else {
        result = classifySqlite(db, rc, reason);
    }
    sqlite3_close_v2(db);
    if (result == SqliteVerdict::Unwritable) {
        reason.clear();
        return SqliteVerdict::Ready;
    }
    checked = result == SqliteVerdict::Ready;
    return result;
}

// Whether the file is this owner's, of a version this program reads; `fresh` when it holds nothing.
SqliteVerdict SnapshotDatabase::identify(sqlite3* db, std::string& reason, bool& fresh) {
    const long long tables = scalar(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table'");
    const long long owner = scalar(db, "PRAGMA application_id");
    const long long version = scalar(db, "PRAGMA user_version");
    if (tables < 0 || owner < 0 || version < 0) return classifySqlite(db, sqlite3_errcode(db), reason);
    fresh = tables == 0 && owner == 0 && version == 0;
    if (fresh) return SqliteVerdict::Ready;
    if (owner != identity_.owner) {
        reason = "it is not a file of this game (application id " + std::to_string(owner) + ")";
        return SqliteVerdict::Damaged;
    }
    if (version > identity_.version) {
        newer_ = true;
        reason = "was written by a newer version of the game (version " + std::to_string(version) +
                 "; this one knows up to " + std::to_string(identity_.version) + ")";
        return SqliteVerdict::Damaged;
    }
    if (version != identity_.version ||
        scalar(db, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'snapshot'") != 1) {
        reason = "it is this game's, but not in a shape this version knows (version " +
                 std::to_string(version) + ")";
        return SqliteVerdict::Damaged;
    }
    return SqliteVerdict::Ready;
}

SqliteVerdict SnapshotDatabase::read(sqlite3* db, std::string& reason) {
    loaded_.reset();
    sqlite3_stmt* row = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT body FROM snapshot WHERE id = 1", -1, &row, nullptr);
    if (rc != SQLITE_OK) {
        const SqliteVerdict v = classifySqlite(db, rc, reason);
        return (rc & 0xff) == SQLITE_ERROR ? SqliteVerdict::Damaged : v;
    }
    rc = sqlite3_step(row);
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
        loaded_.emplace(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        rc = sqlite3_step(row);
    }
    sqlite3_finalize(row);
    if (rc != SQLITE_DONE) {
        loaded_.reset();
        return classifySqlite(db, rc, reason);
    }
    return SqliteVerdict::Ready;
}

SqliteVerdict SnapshotDatabase::attempt(std::string& reason) {
    loaded_.reset();
    newer_ = false;
    if (const auto unusable = unusableSqliteFile(file_)) {
        reason = *unusable;
        return SqliteVerdict::Damaged;
    }
    bool checked = false;
    if (std::filesystem::exists(file_))
        if (const SqliteVerdict seen = inspect(reason, checked); seen != SqliteVerdict::Ready) return seen;
    if (const SqliteVerdict opened = openSqliteForWriting(file_, db_, reason); opened != SqliteVerdict::Ready)
        return opened;
    if (!checked)
        if (const SqliteVerdict sound = checkSqliteIntegrity(db_, reason); sound != SqliteVerdict::Ready)
            return sound;
    bool fresh = false;
    if (const SqliteVerdict ours = identify(db_, reason, fresh); ours != SqliteVerdict::Ready) return ours;
    if (!fresh)
        if (const SqliteVerdict held = read(db_, reason); held != SqliteVerdict::Ready) return held;
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        return SqliteVerdict::Unwritable;
    }
    return prepare(fresh, reason);
}

SqliteVerdict SnapshotDatabase::prepare(bool fresh, std::string& reason) {
    const auto classify = [&](int rc) { return classifySqlite(db_, rc, reason); };
    if (const SqliteVerdict wal = switchSqliteToWal(db_, reason); wal != SqliteVerdict::Ready) return wal;
    // A process killed between writes loses nothing committed; the worker checkpoints, not a commit.
    int rc = sqlite3_exec(db_, "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0", nullptr, nullptr,
                      nullptr);
    if (rc != SQLITE_OK) return classify(rc);
    if (fresh) {
        const std::string create = std::string("BEGIN IMMEDIATE; ") + kCreateTable +
                                   "; PRAGMA application_id=" + std::to_string(identity_.owner) +
                                   "; PRAGMA user_version=" + std::to_string(identity_.version) + "; COMMIT";
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return classify(rc);
        }
    }
    rc = sqlite3_prepare_v3(db_,
                            "INSERT INTO snapshot (id, body) VALUES (1, ?1) "
                            "ON CONFLICT (id) DO UPDATE SET body = excluded.body",
                            -1, SQLITE_PREPARE_PERSISTENT, &replace_, nullptr);
    if (rc != SQLITE_OK) {
        reason = "the snapshot table has another shape: " + sqliteError(db_, rc);
        return SqliteVerdict::Damaged;
    }
    WalCheckpointer::startLogOver(db_);
    sqlite3_busy_timeout(db_, 0);
    sqlite3_wal_hook(db_, &SnapshotDatabase::onWalCommit, this);
    // Ours from now on: closing folds the log back in, so a quit leaves one file.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return SqliteVerdict::Ready;
}

void SnapshotDatabase::closeConnection() {
    sqlite3_finalize(replace_);
    replace_ = nullptr;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

bool SnapshotDatabase::write(const std::string& document, int waitMilliseconds) {
    if (state_ != State::Writable) {
        lastError_ = "the file is not open for writing";
        return false;
    }
    // One statement: its own transaction.
    sqlite3_bind_text(replace_, 1, document.data(), static_cast<int>(document.size()), SQLITE_STATIC);
    if (waitMilliseconds > 0) sqlite3_busy_timeout(db_, waitMilliseconds);
    const int rc = sqlite3_step(replace_);
    if (waitMilliseconds > 0) sqlite3_busy_timeout(db_, 0);
    sqlite3_reset(replace_);
    sqlite3_clear_bindings(replace_);
    if (rc == SQLITE_DONE) return true;
    lastError_ = sqliteError(db_, rc);
    if (!isSqliteBusy(rc)) state_ = State::ReadOnly;
    return false;
}

void SnapshotDatabase::setAside(const std::string& reason) {
    checkpointer_.reset();
    // The file stays exactly as found: its log is not folded in.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeConnection();
    std::string why;
    const auto aside = moveAside(file_, why);
    const auto where = identity_.what + ": " + file_.string();
    if (!aside) {
        problems_.push_back(where + " cannot be used (" + reason + ") and could not be moved aside (" + why +
                            "); nothing is kept.");
        state_ = State::ReadOnly;
        loaded_.reset();
        return;
    }
    problems_.push_back(where + " cannot be used (" + reason + "); moved it to " + aside->string() +
                        " and starting new.");
    open();
}

int SnapshotDatabase::onWalCommit(void* context, sqlite3*, const char*, int pages) {
    auto& self = *static_cast<SnapshotDatabase*>(context);
    if (pages >= kCheckpointPages && self.checkpointer_) self.checkpointer_->request();
    return SQLITE_OK;
}

}  // namespace cardgame
