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
// the name pick the recipe (case does not matter), the first that matches in this order:
//   pictures, stretched once over a face or a widget:
//     "card face" (a trading card's face, CardFaceTexture.h); "card back"; "sky" with "night", "sunrise", "day" or "sunset"; "coin"; "crosshair" or "reticle" (the aim
//     mark, white ringed in dark); "shadow" without "pack" (soft, to lay on the floor under furniture); "circle", "knob" or
//     "joystick" (a disc); "switch" or "toggle" (off when the name says "off"); "note", "cash" or "bill";
//     "glass" or "window" (a see-through pane); "pack" with "box", "carton" or "display" (the printed carton
//     packs are sold from); "cardboard" or "box"; "pack" (a pack's foil wrapper); "card";
//   surfaces, which repeat seamlessly for MeshRenderer::tileSize, one repeat holding:
//     "ceiling" (one suspended ceiling panel in its grid); "brick" (8 rows of 4 bricks); "facade",
//     "building" or "shopfront" (one window bay of a house front); "pavement", "paving" or
//     "sidewalk" (2 x 2 slabs); "asphalt", "road" or "street"; "metal" or "steel" (brushed); "bin"
//     (a bin's ribbed side, once around a cylinder); "wood", "plank" or "parquet" (4 long boards;
//     with "floor", "plank" or "parquet", 8 rows of floorboards with staggered joints); "tile" or
//     "floor" (one glazed tile in its grout; with "checker", 2 x 2 in two tones); "paint",
//     "plaster" or "wall" (painted plaster).
// Any other name gets a two-colour pattern. Colours and details come from a hash of the whole name,
// so two names give two pictures and one name always gives the same one. Surfaces are near-white or
// grey where their material allows, for the mesh's colour to tint.
Pixels paintTexture(std::string_view name, int size = 128);

// How a picture uses its alpha: not at all; only to cut its shape out (a coin, a card: drawn solid);
// or partly see-through over a good part of it (glass: drawn blended, after the solid meshes).
enum class TextureAlpha { Opaque, CutOut, Translucent };
TextureAlpha alphaOf(const Pixels& pixels);

// FNV-1a, the hash every name-derived recipe uses.
uint64_t nameHash(std::string_view name);

}  // namespace cardgame
