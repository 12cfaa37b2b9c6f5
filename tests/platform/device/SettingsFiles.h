#pragma once

// Small helpers for the saved-settings tests: reading the file behind the game's back, and running a
// piece of a test in a child process (for crashes, limits and another user).

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DebugLog.h"
#include "platform/device/SavedSettings.h"
#include "support/World.h"

namespace cardgame::testing {

// A connection of our own to the settings file, as another process would hold it.
class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& file) {
        EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK) << file;
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    int exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }
    // The stored value, or nullopt when the row is absent or cannot be read.
    std::optional<long long> value(const std::string& key) {
        sqlite3_stmt* s = nullptr;
        std::optional<long long> out;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM settings WHERE key = ?1", -1, &s, nullptr) !=
            SQLITE_OK)
            return out;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (sqlite3_step(s) == SQLITE_ROW) out = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return out;
    }
    long long scalar(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        long long out = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr) == SQLITE_OK &&
            sqlite3_step(s) == SQLITE_ROW)
            out = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return out;
    }

  private:
    sqlite3* db_ = nullptr;
};

inline std::string fileBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeBytes(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Log lines that come from the saved settings.
inline std::vector<std::string> settingsLines(const DebugLog& log) {
    std::vector<std::string> out;
    for (auto& line : log.lines())
        if (line.starts_with("Saved settings:")) out.push_back(line);
    return out;
}

// Runs `body` in a forked child and returns what it wrote to `out` (the child's verdict, which the
// parent asserts on). The child never returns into the test runner.
inline std::string inChild(const std::function<void(std::ostream& out)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return "pipe failed";
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        std::ostringstream out;
        body(out);
        const std::string text = out.str();
        ssize_t written = ::write(fds[1], text.data(), text.size());
        ::_exit(written == static_cast<ssize_t>(text.size()) ? 0 : 1);
    }
    ::close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) text += "\n(child did not exit cleanly)";
    return text;
}

// The first row of a query on a file that nothing has open, read as it lies: no lock is taken and no
// log or index is made beside it. Or the error SQLite gives.
inline std::string firstRow(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string out;
    const std::string uri = "file:" + file.string() + "?immutable=1";
    sqlite3_stmt* s = nullptr;
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, sql.c_str(), -1, &s, nullptr) != SQLITE_OK) {
        out = sqlite3_errmsg(db);
    } else if (const int rc = sqlite3_step(s); rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(s, 0);
        out = text ? reinterpret_cast<const char*>(text) : "NULL";
    } else {
        out = sqlite3_errmsg(db);
    }
    sqlite3_finalize(s);
    sqlite3_close(db);
    return out;
}

// One data directory and the launches over it, for tests of what the saved settings make of the
// files they find there. The world's first run has not opened its settings yet.
class SettingsFileTest : public ::testing::Test {
  protected:
    std::filesystem::path dataDir() const { return world.dataDir(); }
    std::filesystem::path file(const std::string& suffix = "") const {
        return dataDir() / ("settings.db" + suffix);
    }

    // The file as an earlier launch that quit cleanly leaves it.
    void savedBefore(std::initializer_list<std::pair<const char*, int>> values) {
        RuntimeOptions options;
        options.dataDir = dataDir();
        Runtime runtime(options);
        for (const auto& [key, value] : values) runtime.service<SavedSettings>().setInt(key, value);
    }

    // Quits the current run and starts another over the same directory; its settings are opened.
    SavedSettings& launch() {
        world.relaunch();
        return settings();
    }
    SavedSettings& settings() { return world->service<SavedSettings>(); }
    std::vector<std::string> lines() { return settingsLines(world->log()); }

    // The settings file and its companions as they lie: each name with its bytes, or with "<fifo>",
    // "<directory>" and so on for what is not a regular file.
    std::map<std::string, std::string> asFound(const std::string& name = "settings.db") const {
        std::map<std::string, std::string> out;
        for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
            const auto path = dataDir() / (name + suffix);
            const auto status = std::filesystem::symlink_status(path);
            if (status.type() == std::filesystem::file_type::not_found) continue;
            out[suffix] = status.type() == std::filesystem::file_type::regular     ? fileBytes(path)
                          : status.type() == std::filesystem::file_type::fifo      ? "<fifo>"
                          : status.type() == std::filesystem::file_type::directory ? "<directory>"
                                                                                   : "<other>";
        }
        return out;
    }

    // Names moved aside from `name` ("settings.db.broken-YYYYmmdd-HHMMSS", "-2" and so on), sorted.
    std::vector<std::filesystem::path> movedAside(const std::string& name = "settings.db") const {
        std::vector<std::filesystem::path> out;
        const std::regex pattern(std::regex_replace(name, std::regex(R"(\.)"), R"(\.)") +
                                 R"(\.broken-\d{8}-\d{6}(-\d+)?)");
        for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
            if (std::regex_match(entry.path().filename().string(), pattern)) out.push_back(entry.path());
        std::sort(out.begin(), out.end());
        return out;
    }

    World world;
};

}  // namespace cardgame::testing
