#pragma once

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

namespace cardgame {

// The game's debug log: a plain list of text lines with no levels. Lines may come from one worker
// thread as well as the frame thread, so every access takes the lock. A run can keep the lines in a
// file as well (each flushed as it is written, so a crash loses none) and echo them to stderr; they
// never go to stdout, which belongs to what a command prints as its result.
class DebugLog {
  public:
    explicit DebugLog(bool echoToStderr = false) : echo_(echoToStderr) {}
    ~DebugLog();
    DebugLog(const DebugLog&) = delete;
    DebugLog& operator=(const DebugLog&) = delete;

    void write(std::string line);
    void setEcho(bool echo);

    // From now on every line also goes to `file`, each after the seconds since this log began; the
    // lines written so far go first. A file left by an earlier run is kept as `previousFileOf(file)`.
    // False (and no file) when it cannot be made, say in a folder that cannot be written.
    bool keepFile(const std::filesystem::path& file);
    // The file the lines go to; empty when there is none.
    std::filesystem::path file() const;
    static std::filesystem::path previousFileOf(const std::filesystem::path& file);

    std::vector<std::string> lines() const;
    bool contains(const std::string& text) const;
    size_t size() const;
    void clear();

  private:
    void append(const std::string& line);

    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    bool echo_;
    std::FILE* file_ = nullptr;
    std::filesystem::path path_;
    std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
};

}  // namespace cardgame
