#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/SqliteFileCheck.h"

struct sqlite3;
struct sqlite3_stmt;

namespace cardgame {

class WalCheckpointer;

// One document, kept whole in an SQLite file of its own and replaced whole by each write, in one
// transaction: a crash at any moment leaves the last document written before it. The file names
// its owner (SQLite's application id) and the version of the document's shape (its user version).
//
// Opening never throws for a problem with the file. A damaged file, or one that is not this owner's,
// is moved aside as it was found (with its log) and a fresh one made; a file of a newer version is
// left as it is, and nothing is written into it this run; a file that cannot be written is read if
// it can be. Every problem is described in `problems()`, one line each, for the caller to report.
class SnapshotDatabase {
  public:
    struct Identity {
        int owner = 0;     // what the file's application id must be
        int version = 1;   // the document's shape this program writes and reads
        std::string what;  // names the file in messages, "Store memory"
    };
    enum class State {
        Writable,
        Newer,     // written by a newer program: left alone, nothing loaded, nothing written
        ReadOnly,  // loaded if it could be; nothing is written
    };

    SnapshotDatabase(std::filesystem::path file, Identity identity);
    ~SnapshotDatabase();
    SnapshotDatabase(const SnapshotDatabase&) = delete;
    SnapshotDatabase& operator=(const SnapshotDatabase&) = delete;

    const std::filesystem::path& file() const { return file_; }
    State state() const { return state_; }
    const std::vector<std::string>& problems() const { return problems_; }
    // The document the file held when it was opened; nullopt for a new file.
    const std::optional<std::string>& loaded() const { return loaded_; }

    // Replaces the document. False, with `lastError()`, when it was not written: busy (another
    // connection holds the lock; try again later) or failing (from then on the state is ReadOnly).
    // Busy is answered at once unless `waitMilliseconds` allows waiting for the lock.
    bool write(const std::string& document, int waitMilliseconds = 0);
    const std::string& lastError() const { return lastError_; }

    // For a document the caller finds it cannot use: the file is moved aside as it is, with the
    // reason in `problems()`, and a fresh one is made.
    void setAside(const std::string& reason);

  private:
    void open();
    SqliteVerdict attempt(std::string& reason);
    SqliteVerdict inspect(std::string& reason, bool& checked);
    SqliteVerdict identify(sqlite3* db, std::string& reason, bool& fresh);
    SqliteVerdict read(sqlite3* db, std::string& reason);
    SqliteVerdict prepare(bool fresh, std::string& reason);
    void closeConnection();
    static int onWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path file_;
    Identity identity_;
    State state_ = State::ReadOnly;
    bool newer_ = false;  // the last identify found a newer version
    std::vector<std::string> problems_;
    std::optional<std::string> loaded_;
    std::string lastError_;

    sqlite3* db_ = nullptr;
    sqlite3_stmt* replace_ = nullptr;
    std::unique_ptr<WalCheckpointer> checkpointer_;
};

}  // namespace cardgame
