/*
 * Finds the data folder by trying sources in a fixed order and stopping at the first usable one:
 * the caller's choice, XDG_DATA_HOME, HOME, then the user database. Variables are read through a
 * function passed in, so a caller can substitute its own environment. The result is only a path;
 * nothing here creates the folder or checks that it exists.
 */
#include "platform/device/DataDirectory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace cardgame {

namespace {

constexpr const char* kFolder = "cardgame";

std::filesystem::path homeFromUserDatabase() {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system names no limit; 16 KiB is used then.
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return of 0 with found left null, so both are tested.
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found ||
        !found->pw_dir)
        return {};
    // pw_dir points into buffer; the returned path copies it before buffer is freed.
    return found->pw_dir;
}

}  // namespace

std::optional<std::string> DataDirectory::processEnvironment(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::filesystem::path DataDirectory::resolve(const std::filesystem::path& chosen) {
    return resolve(chosen, processEnvironment);
}

std::filesystem::path DataDirectory::resolve(const std::filesystem::path& chosen,
                                             const Environment& environment) {
    if (!chosen.empty()) return chosen;
    // Relative values of these variables are invalid by the XDG rules and are ignored.
    if (auto xdg = environment("XDG_DATA_HOME"); xdg && std::filesystem::path(*xdg).is_absolute())
        return std::filesystem::path(*xdg) / kFolder;
    std::filesystem::path home;
    // A relative HOME is ignored too, which leaves home empty and leads to the user database.
    if (auto value = environment("HOME"); value && std::filesystem::path(*value).is_absolute()) home = *value;
    if (home.empty()) home = homeFromUserDatabase();
    if (home.empty()) return {};
    return home / ".local" / "share" / kFolder;
}

}  // namespace cardgame
