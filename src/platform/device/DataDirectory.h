#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

namespace cardgame {

// Where the game keeps its databases: the chosen folder when there is one, else
// $XDG_DATA_HOME/cardgame, else ~/.local/share/cardgame.
class DataDirectory {
  public:
    // Looks up an environment variable; unset reads as nullopt.
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The folder, or an empty path when neither the environment nor the user database names a home.
    static std::filesystem::path resolve(const std::filesystem::path& chosen);
    static std::filesystem::path resolve(const std::filesystem::path& chosen, const Environment& environment);

    static std::optional<std::string> processEnvironment(const char* name);
};

}  // namespace cardgame
