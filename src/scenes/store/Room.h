#pragma once

#include <string>
#include <vector>

#include "platform/core/ContentReader.h"

namespace cardgame {

struct StoreContext;

// The "room" section of store.json: the shop's floor and walls with the door in the front wall, the
// street outside it, and the sun's angle. Metres; X across the shop, Z from the back wall to the door.
// A surface's pattern: a texture the painter knows, repeating every `tileSize` metres (0 stretches it
// once over each face), and how glossy it is.
struct SurfaceLook {
    std::string texture;
    float tileSize = 0;
    float gloss = 0;
};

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
    SurfaceLook floorSurface, wallSurface, borderSurface, streetSurface;
    // Across the street from the shop: a road `roadWidth` metres wide past the pavement, and a row of
    // houses `housesHeight` tall beyond it, both only to look at.
    float roadWidth = 8;
    Vec4 roadColour{1, 1, 1, 1};
    SurfaceLook roadSurface;
    float housesHeight = 6;
    Vec4 housesColour{1, 1, 1, 1};
    SurfaceLook housesSurface;
    Vec4 ceilingColour{1, 1, 1, 1};
    SurfaceLook ceilingSurface;
    // The ceiling's lamps, a grid of `lampColumns` by `lampRows` spread evenly over the room: a point
    // light under each glowing fixture of `lampSize` metres across.
    int lampColumns = 3;
    int lampRows = 2;
    Vec4 lampColour{1, 1, 1, 1};
    float lampIntensity = 1;
    float lampRange = 6;
    float lampGlow = 1;  // the fixture's emission, in the lamp's colour
    float lampSize = 0.6f;
    // The room's inside: how much of the sun reaches in, and its own ambient light.
    float sunlight = 0.15f;
    Vec4 ambientTop{0.4f, 0.4f, 0.4f, 1};
    Vec4 ambientBottom{0.4f, 0.4f, 0.4f, 1};
    // A shop window in the front wall on each side of the door, `windowFromDoor` metres from it.
    float windowWidth = 3;
    float windowFromDoor = 1.4f;
    float windowSill = 0.7f;
    float windowHead = 2.5f;
    Vec4 glassColour{1, 1, 1, 0.3f};
    Vec4 frameColour{0.2f, 0.2f, 0.2f, 1};
    // "customization": what the wall and floor buttons step through. Each wall colour has the
    // skirting colour of the same place.
    std::vector<Vec4> wallColours;
    std::vector<Vec4> borderColours;
    std::vector<std::string> floorTextures;
};

RoomContent readRoomContent(const ContentNode& room);

// The floor (tagged "Floor", the navigation's walkable surface), the four walls (tagged "Wall") with
// their skirting, the door toward the street (+Z) and a shop window on each side of it, the ceiling
// with its lamps, the room's Interior, the street, the sun and the sky, and the room's Customization.
void buildRoom(StoreContext& store);

}  // namespace cardgame
