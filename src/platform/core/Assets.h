#pragma once

#include <filesystem>

namespace cardgame {

// Where the game's content files live: $CARDGAME_ASSETS when set, else the source tree's assets/.
std::filesystem::path assetsDirectory();

}  // namespace cardgame
