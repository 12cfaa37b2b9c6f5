#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cardgame {

// Renames a file the game cannot use to its name with ".broken-" and the local time added (and "-2",
// "-3"... when that is taken), never replacing anything, so that it is kept as it was found. The log,
// its index and the journal SQLite keeps beside a database go with it under the same new name: a
// stale log left beside a fresh file would be replayed into it. The new name, or nullopt with
// `reason` saying what failed.
std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string& reason);

}  // namespace cardgame
