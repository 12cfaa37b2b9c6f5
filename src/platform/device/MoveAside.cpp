#include "platform/device/MoveAside.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>

#include "platform/device/SqliteFileCheck.h"

namespace cardgame {

namespace {

std::string timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Renames without ever replacing what is already at `to`.
bool renameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system cannot refuse for us; check first (a race with another launch is not a concern here).
    if (std::filesystem::exists(std::filesystem::symlink_status(to))) {
        errno = EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& reason) {
    const std::string base = file.string() + ".broken-" + timestamp();
    std::filesystem::path aside;
    for (int n = 1;; ++n) {
        aside = n == 1 ? base : base + "-" + std::to_string(n);
        if (renameNoReplace(file, aside)) break;
        if (errno != EEXIST || n == 100) {
            reason = std::strerror(errno);
            return std::nullopt;
        }
    }
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        const auto part = withSuffix(file, suffix);
        if (std::filesystem::exists(std::filesystem::symlink_status(part)) &&
            !renameNoReplace(part, withSuffix(aside, suffix))) {
            reason = "moved the file to " + aside.string() + " but not its " + suffix +
                     " file: " + std::strerror(errno);
            return std::nullopt;
        }
    }
    return aside;
}

}  // namespace cardgame
