#pragma once

#include <string>
#include <vector>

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
    Vec4 borderColour{1, 1, 1, 1};  // the skirting boards along the walls
    float borderHeight = 0.12f;
    float streetDepth = 8;     // from the front wall outward
    float streetOverhang = 5;  // past each side wall
    Vec4 streetColour{1, 1, 1, 1};
    Vec3 lightAngles{50, -30, 0};  // the directional light's Euler angles, degrees
    // "customization": what the wall and floor buttons step through. Each wall colour has the
    // skirting colour of the same place.
    std::vector<Vec4> wallColours;
    std::vector<Vec4> borderColours;
    std::vector<std::string> floorTextures;
};

RoomContent readRoomContent(const ContentNode& room);

// The floor (tagged "Floor", the navigation's walkable surface), the four walls (tagged "Wall") with
// their skirting and the door toward the street (+Z), the street, the sun and the sky, and the
// room's Customization.
void buildRoom(StoreContext& store);

}  // namespace cardgame
