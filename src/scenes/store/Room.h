#pragma once

#include "platform/core/ContentReader.h"

namespace cardgame {

struct StoreContext;

// The "room" section of store.json: the shop's floor and walls with the door in the front wall, the
// street outside it, and the sun's angle. Metres; X across the shop, Z from the back wall to the door.
struct RoomContent {
    float width = 20;
    float depth = 14;
    float wallHeight = 3.2f;
    float wallThickness = 0.2f;
    float doorWidth = 2.4f;
    float lintelHeight = 0.8f;  // the wall above the door opening
    Vec4 floorColour{1, 1, 1, 1};
    Vec4 wallColour{1, 1, 1, 1};
    float streetDepth = 8;     // from the front wall outward
    float streetOverhang = 5;  // past each side wall
    Vec4 streetColour{1, 1, 1, 1};
    Vec3 lightAngles{50, -30, 0};  // the directional light's Euler angles, degrees
};

RoomContent readRoomContent(const ContentNode& room);

// The floor, the four walls with the door toward the street (+Z), the street, the sun and the sky.
void buildRoom(StoreContext& store);

}  // namespace cardgame
