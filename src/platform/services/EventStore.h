#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/RecordedEvent.h"

struct sqlite3;

namespace cardgame {

// A service's events in an SQLite file of their own: a table of events and a table of their values
// by position. Written with bound parameters only, one transaction per event. The file is opened at
// the first event, so a run that records nothing leaves no file. When it cannot be opened or written,
// `problem()` says why (once) and events are kept in memory only.
class EventStore {
  public:
    // An empty path keeps everything in memory.
    explicit EventStore(std::filesystem::path file);
    ~EventStore();
    EventStore(const EventStore&) = delete;
    EventStore& operator=(const EventStore&) = delete;

    // False when the event could not be written to the file (it is kept in memory either way).
    bool record(const RecordedEvent& event);
    // This run's events, oldest first.
    const std::vector<RecordedEvent>& recorded() const { return recorded_; }
    // A problem with the file not yet taken by the caller; empty when there is none.
    std::optional<std::string> takeProblem();
    const std::filesystem::path& file() const { return file_; }

    // Every event a file holds, oldest first; throws std::runtime_error when it cannot be read.
    static std::vector<RecordedEvent> readAll(const std::filesystem::path& file);

  private:
    bool open();
    bool write(const RecordedEvent& event);
    void fail(const std::string& what);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    bool broken_ = false;
    std::optional<std::string> problem_;
    std::vector<RecordedEvent> recorded_;
};

}  // namespace cardgame
