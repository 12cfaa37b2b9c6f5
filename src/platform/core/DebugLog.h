#pragma once

#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace cardgame {

// The game's debug log: a plain list of text lines with no levels. Lines may come from one worker
// thread as well as the frame thread, so every access takes the lock. A run can keep the lines in a
// file as well (each flushed as it is written, so a crash loses none) and echo them to stderr; they
// never go to stdout, which belongs to what a command prints as its result. Memory keeps the latest
// `kKeptLines` only, so a run of hours does not grow with its log; the file keeps every line.
class DebugLog {
  public:
    static constexpr size_t kKeptLines = 1000;

    explicit DebugLog(bool echoToStderr = false) : echo_(echoToStderr) {}
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    void write(std::string line);
    void setEcho(bool echo);

    // From now on every line also goes to `file`, each after the seconds since this log began; the
    // lines still kept go first. A file left by an earlier run is kept as `previousFileOf(file)`.
    // False (and no file) when it cannot be made, say in a folder that cannot be written.
    bool keepFile(const std::filesystem::path& file);
    // The file the lines go to; empty when there is none.
    std::filesystem::path file() const;
    static std::filesystem::path previousFileOf(const std::filesystem::path& file);

    // The lines kept in memory, oldest first.
    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    size_t size() const;
    // Lines written since the log began, the ones no longer kept too: a mark for `linesSince`.
    size_t written() const;
    // The kept lines among those written after the mark.
    std::vector<std::string> linesSince(size_t mark) const;
    void clear();

  private:
    void append(const std::string& line);

    mutable std::mutex mutex_;
    std::deque<std::string> lines_;
    size_t written_ = 0;
    bool echo_;
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

}  // namespace cardgame
