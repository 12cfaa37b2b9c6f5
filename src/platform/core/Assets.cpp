/*
 * Picks the content folder anew on each call; an empty CARDGAME_ASSETS counts as unset.
 */
#include "platform/core/Assets.h"

#include <cstdlib>

namespace cardgame {

std::filesystem::path assetsDirectory() {
    if (const char* over = std::getenv("CARDGAME_ASSETS"); over && *over) return over;
    return CARDGAME_ASSETS_DIR;
}

}  // namespace cardgame
