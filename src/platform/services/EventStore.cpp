/*
 * Keeps events in memory and also writes them to an SQLite file, opened at the first record.
 * record appends to the in-memory list, then runs open and write; an SQLite error in either goes
 * to fail, which closes the database for good and leaves a message for takeProblem. write saves an
 * event and its values in one transaction. readAll stands apart: it opens its own read-only
 * connection and puts the two tables back together as events.
 */
#include "platform/services/EventStore.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include <sqlite3.h>

namespace cardgame {

namespace {

// position holds the order of an event's values. One of text_value and number_value is filled per
// row and the other stays NULL, which is how readAll tells the types apart.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS events (
    id INTEGER PRIMARY KEY,
    logged_at TEXT NOT NULL,
    run_seconds REAL NOT NULL,
    name TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS event_values (
    event_id INTEGER NOT NULL REFERENCES events(id),
    position INTEGER NOT NULL,
    name TEXT NOT NULL,
    text_value TEXT,
    number_value REAL,
    PRIMARY KEY (event_id, position)
);
)sql";

struct StatementDeleter {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementDeleter>;

Statement prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return nullptr;
    }
    return Statement(raw);
}

void bindText(sqlite3_stmt* s, int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the string needn't outlive the call.
    sqlite3_bind_text(s, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

std::string columnText(sqlite3_stmt* s, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(s, column))) : std::string();
}

}  // namespace

EventStore::EventStore(std::filesystem::path file) : file_(std::move(file)) {}

EventStore::~EventStore() {
    if (db_) sqlite3_close(db_);
}

std::optional<std::string> EventStore::takeProblem() {
    return std::exchange(problem_, std::nullopt);
}

// The message is built before the close because sqlite3_errmsg needs the open handle. broken_ is
// never reset, so open gives up at once from then on.
void EventStore::fail(const std::string& what) {
    broken_ = true;
    problem_ = file_.string() + ": " + what +
               (db_ ? std::string(": ") + sqlite3_errmsg(db_) : std::string()) +
               "; events are kept in memory only";
    if (db_) sqlite3_close(db_);
    db_ = nullptr;
}

bool EventStore::open() {
    if (db_) return true;
    if (broken_ || file_.empty()) return false;
    // The error is ignored because a missing directory makes the open below fail, and that is
    // reported.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    if (sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
        SQLITE_OK) {
        fail("cannot be opened");
        return false;
    }
    sqlite3_busy_timeout(db_, 200);
    // SQLite puts off reading the file until it is used, so one that isn't a database shows up
    // here, not at the open above.
    if (sqlite3_exec(db_, "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;", nullptr, nullptr, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db_, kSchema, nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail("is not a usable event database");
        return false;
    }
    return true;
}

bool EventStore::record(const RecordedEvent& event) {
    recorded_.push_back(event);
    if (!open()) return false;
    if (write(event)) return true;
    // write has returned, so its statements are already finalised; sqlite3_close in fail would
    // refuse to close while any were live.
    sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    fail("cannot be written");
    return false;
}

bool EventStore::write(const RecordedEvent& event) {
    // IMMEDIATE takes the write lock at the start, so a busy database is met before any row goes
    // in.
    if (sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    Statement insertEvent =
        prepare(db_, "INSERT INTO events (logged_at, run_seconds, name) VALUES (?1, ?2, ?3)");
    Statement insertValue = prepare(db_,
                                    "INSERT INTO event_values (event_id, position, name, text_value, "
                                    "number_value) VALUES (?1, ?2, ?3, ?4, ?5)");
    if (!insertEvent || !insertValue) return false;
    bindText(insertEvent.get(), 1, event.loggedAt);
    sqlite3_bind_double(insertEvent.get(), 2, event.runSeconds);
    bindText(insertEvent.get(), 3, event.name);
    if (sqlite3_step(insertEvent.get()) != SQLITE_DONE) return false;
    const sqlite3_int64 id = sqlite3_last_insert_rowid(db_);
    int position = 0;
    for (const auto& v : event.values) {
        // A statement must be reset before it is bound again, and clearing drops the previous
        // value: after a text "network", a numeric "revenue" would otherwise keep the old text in
        // ?4 and be read back as text.
        sqlite3_reset(insertValue.get());
        sqlite3_clear_bindings(insertValue.get());
        sqlite3_bind_int64(insertValue.get(), 1, id);
        sqlite3_bind_int(insertValue.get(), 2, position++);
        bindText(insertValue.get(), 3, v.name);
        if (const auto* text = std::get_if<std::string>(&v.value))
            bindText(insertValue.get(), 4, *text);
        else
            sqlite3_bind_double(insertValue.get(), 5, std::get<double>(v.value));
        if (sqlite3_step(insertValue.get()) != SQLITE_DONE) return false;
    }
    return sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::vector<RecordedEvent> EventStore::readAll(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    // Declared before the statements so that it is destroyed after them, also when an exception
    // leaves the function.
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        throw std::runtime_error(file.string() +
                                 ": cannot be opened: " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    sqlite3_busy_timeout(db.get(), 1000);
    Statement events = prepare(db.get(), "SELECT id, logged_at, run_seconds, name FROM events ORDER BY id");
    Statement values = prepare(
        db.get(),
        "SELECT event_id, name, text_value, number_value FROM event_values ORDER BY event_id, position");
    if (!events || !values)
        throw std::runtime_error(file.string() + ": is not an event database: " + sqlite3_errmsg(db.get()));

    std::vector<RecordedEvent> out;
    // Maps a row id to its index in out, so ids 4 and 7 become 0 and 1 and one pass over the
    // values can fill all events.
    std::map<sqlite3_int64, size_t> byId;
    while (sqlite3_step(events.get()) == SQLITE_ROW) {
        byId[sqlite3_column_int64(events.get(), 0)] = out.size();
        out.push_back({columnText(events.get(), 1),
                       sqlite3_column_double(events.get(), 2),
                       columnText(events.get(), 3),
                       {}});
    }
    while (sqlite3_step(values.get()) == SQLITE_ROW) {
        auto it = byId.find(sqlite3_column_int64(values.get(), 0));
        if (it == byId.end()) continue;
        EventValue v{columnText(values.get(), 1), std::string()};
        if (sqlite3_column_type(values.get(), 2) == SQLITE_NULL)
            v.value = sqlite3_column_double(values.get(), 3);
        else
            v.value = columnText(values.get(), 2);
        out[it->second].values.push_back(std::move(v));
    }
    return out;
}

}  // namespace cardgame
