#pragma once

#include "platform/core/ContentReader.h"

namespace cardgame {

struct StoreContext;

// The "doors" section of store.json: the two leaves that fill the room's door opening, each hinged at
// its outer edge. `openRotation` is the left leaf's open turn (the right one turns to its negation);
// a negative turn about the vertical swings them out toward the street.
struct DoorsContent {
    Vec4 colour{1, 1, 1, 1};
    Vec4 frameColour{0.2f, 0.2f, 0.2f, 1};
    Vec4 glassColour{1, 1, 1, 0.3f};
    float thickness = 0.05f;
    float gap = 0.01f;  // between the leaves and round them, so they never scrape the opening
    Vec3 openRotation{0, -90, 0};
    float turnSeconds = 1;
};

DoorsContent readDoorsContent(const ContentNode& doors);

// The doors' DoorToogle with its two leaves, glazed, in the room's door opening.
void buildDoors(StoreContext& store);

}  // namespace cardgame
