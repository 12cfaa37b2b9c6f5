#include "platform/device/SqliteFileCheck.h"

#include <sqlite3.h>

#include <cctype>
#include <cstring>
#include <fstream>
#include <utility>

#include "platform/core/FileKind.h"

namespace cardgame {

namespace {

// The two bytes of a database's header that say which programs may read and write it (1: with a
// rollback journal, 2: with a write-ahead log). Nullopt when the file does not start as a database does.
struct FileFormat {
    int writeVersion = 0;
    int readVersion = 0;
};
std::optional<FileFormat> fileFormat(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char header[100];
    if (!in.read(header, sizeof header) || std::memcmp(header, "SQLite format 3", 16) != 0)
        return std::nullopt;
    return FileFormat{static_cast<unsigned char>(header[18]), static_cast<unsigned char>(header[19])};
}

}  // namespace

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix) {
    return std::filesystem::path(file.string() + suffix);
}

std::string sqliteUriPath(const std::filesystem::path& file) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

std::string sqliteError(sqlite3* db, int rc) {
    if (db && sqlite3_errcode(db) == rc) return sqlite3_errmsg(db);
    return sqlite3_errstr(rc);
}

bool isSqliteDamage(int rc) {
    return (rc & 0xff) == SQLITE_CORRUPT || (rc & 0xff) == SQLITE_NOTADB;
}

bool isSqliteBusy(int rc) {
    return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED;
}

SqliteVerdict classifySqlite(sqlite3* db, int rc, std::string& reason) {
    reason = sqliteError(db, rc);
    if (isSqliteDamage(rc)) return SqliteVerdict::Damaged;
    if (isSqliteBusy(rc)) return SqliteVerdict::Busy;
    return SqliteVerdict::Unwritable;
}

std::optional<std::string> unusableSqliteFile(const std::filesystem::path& file) {
    // A FIFO, like anything else that is not a file, can still be renamed, so it is moved aside as a
    // damaged file is.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"})
        if (const auto kind = nonRegularKind(withSuffix(file, suffix)))
            return (*suffix ? "its " + std::string(suffix) + " file is " : std::string("it is ")) + *kind +
                   ", not a regular file";
    // SQLite opens a file of a newer write version read-only without a word, and one of a newer read
    // version not at all; either way the file is not one this game can keep its data in.
    if (const auto format = fileFormat(file))
        for (const auto& [version, can] :
             {std::pair{format->readVersion, "read"}, {format->writeVersion, "write"}})
            if (version != 1 && version != 2)
                return "it is in a newer file format (" + std::string(can) + " version " +
                       std::to_string(version) + "), which this game cannot " + can;
    return std::nullopt;
}

bool sqliteFileClosedInWalMode(const std::filesystem::path& file) {
    const auto format = fileFormat(file);
    return format && format->readVersion == 2 && !std::filesystem::exists(withSuffix(file, "-wal"));
}

SqliteVerdict checkSqliteIntegrity(sqlite3* db, std::string& reason) {
    sqlite3_stmt* check = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
    // This statement fails with a plain error only for what is in the file: a schema in a format this
    // SQLite does not know, or one it cannot read.
    if ((rc & 0xff) == SQLITE_ERROR) {
        reason = "it cannot be read: " + sqliteError(db, rc);
        return SqliteVerdict::Damaged;
    }
    if (rc != SQLITE_OK) return classifySqlite(db, rc, reason);
    std::string verdict;
    while ((rc = sqlite3_step(check)) == SQLITE_ROW)
        if (verdict.empty()) verdict = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
    if (rc != SQLITE_DONE) return classifySqlite(db, rc, reason);
    if (verdict != "ok") {
        reason = "integrity check: " + verdict;
        return SqliteVerdict::Damaged;
    }
    return SqliteVerdict::Ready;
}

int openSqliteToInspect(const std::filesystem::path& file, sqlite3*& db) {
    const std::string uri =
        "file:" + sqliteUriPath(file) + (sqliteFileClosedInWalMode(file) ? "?immutable=1" : "?mode=ro");
    const int rc = sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    if (rc != SQLITE_OK) return rc;
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kSqliteOpenBusyMilliseconds);
    return rc;
}

SqliteVerdict openSqliteForWriting(const std::filesystem::path& file, sqlite3*& db, std::string& reason) {
    const int rc =
        sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) return classifySqlite(db, rc, reason);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, kSqliteOpenBusyMilliseconds);
    return SqliteVerdict::Ready;
}

SqliteVerdict switchSqliteToWal(sqlite3* db, std::string& reason) {
    sqlite3_stmt* mode = nullptr;
    int rc = sqlite3_prepare_v2(db, "PRAGMA journal_mode=WAL", -1, &mode, nullptr);
    if (rc != SQLITE_OK) return classifySqlite(db, rc, reason);
    rc = sqlite3_step(mode);
    const std::string journal = rc == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)) : "";
    sqlite3_finalize(mode);
    if (rc != SQLITE_ROW) return classifySqlite(db, rc, reason);
    if (journal != "wal") {
        reason = "the journal cannot be switched to WAL; it stays " + journal;
        return SqliteVerdict::Unwritable;
    }
    return SqliteVerdict::Ready;
}

}  // namespace cardgame
