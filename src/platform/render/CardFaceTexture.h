#pragma once

#include <cstdint>
#include <string_view>

#include "platform/render/PaintCanvas.h"

namespace cardgame::paint {

// What a card face is made of: the element's colours (named by a word of the name: "ember" is fire,
// "tidal" water; from the name's hash when no word names one), and from the hash the emblem in the art
// window, the art's background pattern and the rarity (1 to 3 gems).
struct CardFaceLook {
    int element = 0;  // 0 .. kCardElements - 1
    int emblem = 0;   // 0 .. kCardEmblems - 1
    int pattern = 0;  // 0 .. 3
    int rarity = 1;   // 1 .. 3
};
inline constexpr int kCardElements = 8;
inline constexpr int kCardEmblems = 11;

// `lower` is the name in lower case.
CardFaceLook cardFaceLook(std::string_view lower, uint64_t h);

// A trading card's face, upright in the middle of the square picture (clear at the sides): a rim
// whose metal shows the rarity, a frame in the element's colours, the title bar with its cost gem, the
// art window with the emblem glowing over its pattern, the rules box, and the attack and defence
// stones at the foot.
void paintCardFace(Canvas& canvas, std::string_view lower, uint64_t h);

// The back every card shares: deep blue with a gold lattice and a starred medallion in the middle.
void paintCardBack(Canvas& canvas, uint64_t h);

}  // namespace cardgame::paint
