#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace cardgame {

// What is at a path when it is not a regular file ("a FIFO", "a directory", ...), following links;
// nullopt for a regular file or nothing at all. Checked before a file in the data directory is opened:
// opening a FIFO to read it waits for a writer, for ever if none comes.
std::optional<std::string> nonRegularKind(const std::filesystem::path& path);

}  // namespace cardgame
