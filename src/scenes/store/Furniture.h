#pragma once

#include "platform/core/ContentReader.h"

namespace cardgame {

struct StoreContext;

// A piece of furniture on the floor: where it stands (x, z), which way it faces (degrees about the
// vertical; 0 faces the door, +Z), its outside size in metres and its colour.
struct FurniturePiece {
    Vec2 at{0};
    float facing = 0;
    Vec3 size{1};
    Vec4 colour{1, 1, 1, 1};
};

// The "furniture" section of store.json.
struct FurnitureContent {
    FurniturePiece orderDesk;  // the computer desk where stock is ordered
    FurniturePiece counter;    // the checkout counter with its till
    FurniturePiece dustbin;    // the bin empty boxes are thrown into
};

FurnitureContent readFurnitureContent(const ContentNode& furniture);

// The order desk and the checkout counter (their screens and payments come with those features), and
// the bin, tagged "Dustbin" and highlighted by the aim. Each is solid and a navigation obstacle.
void buildFurniture(StoreContext& store);

}  // namespace cardgame
