#pragma once

#include <string>
#include <vector>

#include "platform/core/ContentReader.h"

namespace cardgame {

struct ProductLook;
struct StoreContext;

// One kind of shelf furniture: its outside size (width, height, depth in metres), the heights of its
// slot boards from the bottom up (one slot each), and the grid of units each slot holds.
struct ShelfKind {
    std::string name;  // "Small_Shelf" or "Large_Shelf"
    Vec3 size{1.6f, 1.45f, 0.5f};
    std::vector<float> levels;
    int columns = 4;
    int rows = 2;
    Vec4 colour{1, 1, 1, 1};       // frame
    Vec4 boardColour{1, 1, 1, 1};  // slot boards

    int capacity() const { return columns * rows; }
};

struct PlacedShelf {
    int kind = 0;      // index into ShelvesContent::kinds
    Vec2 at{0};        // x and z on the floor
    float facing = 0;  // degrees about the vertical; 0 faces the door (+Z)
};

// Products authored into a slot: adopted by the slot's first recount, so the shelf opens stocked.
struct OpeningStock {
    int shelf = 0;  // index into ShelvesContent::placed
    int slot = 0;   // from the bottom board, 0 first
    int product = 0;
    int count = 0;
};

// The "shelves" section of store.json.
struct ShelvesContent {
    static constexpr float kSideThickness = 0.04f;
    static constexpr float kBackThickness = 0.03f;

    float moveSeconds = 0.5f;   // a shelf's moves, when the player carries and places it
    float textSize = 0.06f;     // the price label's line height, metres
    Vec2 plate{0.24f, 0.085f};  // the label's card behind the text
    Vec4 textColour{0, 0, 0, 1};
    Vec4 plateColour{1, 1, 1, 1};
    float shoppingDistance = 0.8f;  // from the shelf's front to its shopping point
    std::vector<ShelfKind> kinds;   // Small_Shelf, Large_Shelf
    std::vector<PlacedShelf> placed;
    std::vector<OpeningStock> stock;
};

// `unit` is the catalogue's product look: every slot must hold its grid of them.
ShelvesContent readShelvesContent(const ContentNode& shelves, const ProductLook& unit);

// The shelves, each a root with the Shelf body as its first child: the body's collider (tagged
// "Shelf", highlighted by the aim) and navigation obstacle, and per slot a row holding the slot
// (Placement, first), its price label (tagged "PriceLable"), its indicator, its markers and its
// board. Each shelf's shopping point (ClientPos, tagged, with a trigger) stands in front of it and
// serves all of its slots. The opening stock is authored into its slots.
void buildShelves(StoreContext& store);

}  // namespace cardgame
