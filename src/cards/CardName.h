#pragma once

#include <string>
#include <string_view>

namespace cardgame {

// A card's picture is painted from its name behind a fixed prefix ("card face Ember Drake"); the
// player reads the name alone.
inline constexpr std::string_view kCardFacePrefix = "card face ";

inline std::string cardName(std::string_view picture) {
    if (picture.starts_with(kCardFacePrefix)) picture.remove_prefix(kCardFacePrefix.size());
    return std::string(picture);
}

}  // namespace cardgame
