#include "platform/device/PendingChangesFile.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>

#include "platform/core/FileKind.h"

namespace cardgame {

namespace {

constexpr const char* kSchema =
    "CREATE TABLE changes (key TEXT PRIMARY KEY NOT NULL, value INTEGER, base INTEGER) STRICT, WITHOUT ROWID;"
    "CREATE TABLE wipe (first INTEGER NOT NULL) STRICT;";

// Writes what the kernel holds of a file or folder to the disk.
bool sync(const std::filesystem::path& path, std::string& problem) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (!ok) problem = "cannot sync " + path.string() + ": " + std::strerror(errno);
    if (fd >= 0) ::close(fd);
    return ok;
}

std::optional<int32_t> int32Column(sqlite3_stmt* row, int column, bool& valid) {
    if (sqlite3_column_type(row, column) == SQLITE_NULL) return std::nullopt;
    const sqlite3_int64 value = sqlite3_column_int64(row, column);
    if (sqlite3_column_type(row, column) != SQLITE_INTEGER || value < std::numeric_limits<int32_t>::min() ||
        value > std::numeric_limits<int32_t>::max())
        valid = false;
    return static_cast<int32_t>(value);
}

// Closes the connection whatever happens to the steps between.
struct Connection {
    sqlite3* db = nullptr;
    ~Connection() { sqlite3_close_v2(db); }
    std::string error() const { return db ? sqlite3_errmsg(db) : "out of memory"; }
};

}  // namespace

bool PendingChangesFile::exists() const {
    return std::filesystem::exists(std::filesystem::symlink_status(file_));
}

std::optional<PendingChanges> PendingChangesFile::read(std::string& problem) const {
    if (const auto kind = nonRegularKind(file_)) {
        problem = "it is " + *kind + ", not a regular file";
        return std::nullopt;
    }
    Connection c;
    if (sqlite3_open_v2(file_.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) !=
        SQLITE_OK) {
        problem = c.error();
        return std::nullopt;
    }
    PendingChanges out;
    bool valid = true;
    std::string verdict;
    const auto each = [&](const char* sql, const auto& row) {
        sqlite3_stmt* statement = nullptr;
        int rc = sqlite3_prepare_v2(c.db, sql, -1, &statement, nullptr);
        if (rc == SQLITE_OK)
            while ((rc = sqlite3_step(statement)) == SQLITE_ROW) row(statement);
        if (rc != SQLITE_DONE) problem = c.error();
        sqlite3_finalize(statement);
        return rc == SQLITE_DONE;
    };
    if (!each("PRAGMA integrity_check",
              [&](sqlite3_stmt* r) {
                  if (verdict.empty()) verdict = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
              }) ||
        !each("SELECT count(*) FROM wipe",
              [&](sqlite3_stmt* r) { out.wipe = sqlite3_column_int64(r, 0) > 0; }) ||
        !each("SELECT key, value, base FROM changes", [&](sqlite3_stmt* r) {
            valid = valid && sqlite3_column_type(r, 0) == SQLITE_TEXT;
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
            PendingChange change{key ? std::string(key, static_cast<size_t>(sqlite3_column_bytes(r, 0))) : "",
                                 int32Column(r, 1, valid), int32Column(r, 2, valid)};
            out.changes.push_back(std::move(change));
        }))
        return std::nullopt;
    if (verdict != "ok") {
        problem = "integrity check: " + verdict;
        return std::nullopt;
    }
    if (!valid) {
        problem = "a change is not a text key with a 32-bit integer or nothing";
        return std::nullopt;
    }
    return out;
}

bool PendingChangesFile::write(const PendingChanges& changes, std::string& problem) const {
    const std::filesystem::path temporary(file_.string() + ".tmp");
    std::error_code ec;
    std::filesystem::remove(temporary, ec);  // what a crash in the middle of the last write left
    {
        Connection c;
        // One file and no journal: until the rename, the file is nobody's.
        bool ok = sqlite3_open_v2(temporary.c_str(), &c.db,
                                  SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                  nullptr) == SQLITE_OK &&
                  sqlite3_exec(c.db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN", nullptr,
                               nullptr, nullptr) == SQLITE_OK &&
                  sqlite3_exec(c.db, kSchema, nullptr, nullptr, nullptr) == SQLITE_OK &&
                  (!changes.wipe ||
                   sqlite3_exec(c.db, "INSERT INTO wipe VALUES (1)", nullptr, nullptr, nullptr) == SQLITE_OK);
        sqlite3_stmt* insert = nullptr;
        ok = ok && sqlite3_prepare_v2(c.db, "INSERT INTO changes (key, value, base) VALUES (?1, ?2, ?3)", -1,
                                      &insert, nullptr) == SQLITE_OK;
        for (const PendingChange& change : changes.changes) {
            if (!ok) break;
            sqlite3_bind_text(insert, 1, change.key.data(), static_cast<int>(change.key.size()),
                              SQLITE_STATIC);
            change.value ? sqlite3_bind_int(insert, 2, *change.value) : sqlite3_bind_null(insert, 2);
            change.base ? sqlite3_bind_int(insert, 3, *change.base) : sqlite3_bind_null(insert, 3);
            ok = sqlite3_step(insert) == SQLITE_DONE;
            sqlite3_reset(insert);
        }
        sqlite3_finalize(insert);
        ok = ok && sqlite3_exec(c.db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
        if (!ok) {
            problem = c.error();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    if (!sync(temporary, problem)) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    if (::rename(temporary.c_str(), file_.c_str()) != 0) {
        problem = std::strerror(errno);
        std::filesystem::remove(temporary, ec);
        return false;
    }
    // The rename itself lasts once the folder that holds it is synced.
    return sync(file_.parent_path(), problem);
}

bool PendingChangesFile::remove(std::string& problem) const {
    std::error_code ec;
    if (!std::filesystem::remove(file_, ec) && ec) {
        problem = ec.message();
        return false;
    }
    std::string ignored;
    sync(file_.parent_path(), ignored);
    return true;
}

}  // namespace cardgame
