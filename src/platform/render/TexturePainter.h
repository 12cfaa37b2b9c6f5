#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace cardgame {

// RGBA pixels, 8 bits a channel, rows from the top.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    Vec4 at(int x, int y) const;
};

// Paints a texture from its name, so content names pictures instead of shipping image files. Words in
// the name pick the recipe (case does not matter): "sky" with "night", "sunrise", "day" or "sunset";
// "coin"; "circle", "knob" or "joystick" (a disc); "switch" or "toggle" (off when the name says
// "off"); "note", "cash" or "bill"; "cardboard" or "box"; "card"; "pack"; "wood"; "brick"; "tile" or
// "floor". Any other name gets a two-colour pattern. Colours and details come from a hash of the
// whole name, so two names give two pictures and one name always gives the same one.
Pixels paintTexture(std::string_view name, int size = 128);

// FNV-1a, the hash every name-derived recipe uses.
uint64_t nameHash(std::string_view name);

}  // namespace cardgame
