#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct sqlite3;

namespace cardgame {

// What the game's SQLite files share before anything is kept in them: the checks that tell a file
// it can use from one it must move aside as found, and the words for what SQLite answered.
enum class SqliteVerdict {
    Ready,       // sound (or not yet known otherwise)
    Damaged,     // not a file the game can keep its data in: moved aside as found
    Busy,        // another connection holds it
    Unwritable,  // read-only, full or failing disk: left alone
};

std::filesystem::path withSuffix(const std::filesystem::path& file, const char* suffix);
// The absolute path as the path part of a file: URI, with what a URI would read as syntax escaped.
std::string sqliteUriPath(const std::filesystem::path& file);
std::string sqliteError(sqlite3* db, int rc);
bool isSqliteDamage(int rc);
bool isSqliteBusy(int rc);
SqliteVerdict classifySqlite(sqlite3* db, int rc, std::string& reason);

// Why the file (or the log, index or journal beside it) cannot be a database the game opens: not a
// regular file (reading a FIFO would wait for a writer), or a newer file format than this SQLite's.
std::optional<std::string> unusableSqliteFile(const std::filesystem::path& file);
// True when the file is in write-ahead-log mode with no log beside it: open nowhere, and best read as
// it lies, so that not even an empty log and its index are made beside it.
bool sqliteFileClosedInWalMode(const std::filesystem::path& file);

// The full check, since the quick one passes a table whose rows are out of key order; on the small
// files the game keeps both cost the same.
SqliteVerdict checkSqliteIntegrity(sqlite3* db, std::string& reason);

// How long opening waits on another connection's lock before the file counts as busy.
constexpr int kSqliteOpenBusyMilliseconds = 200;

// Opens the file only to look at it, read-only. A file in write-ahead-log mode with no log beside it
// is open nowhere: it is read as it lies, so that not even an empty log and its index are made beside
// it; otherwise through SQLite's locks. SQLite's answer; `db` is set either way, for the caller to close.
int openSqliteToInspect(const std::filesystem::path& file, sqlite3*& db);
// Opens it for reading and writing, made when missing. Until the file is known to be ours, closing
// leaves its log as it is.
SqliteVerdict openSqliteForWriting(const std::filesystem::path& file, sqlite3*& db, std::string& reason);
// Puts the connection's journal in write-ahead-log mode: Unwritable when SQLite keeps another.
SqliteVerdict switchSqliteToWal(sqlite3* db, std::string& reason);

}  // namespace cardgame
