#pragma once

namespace cardgame {
class Runtime;
}

namespace cardgame::client {

// A shop room that shows what the renderer does for one: tiled floor, painted walls, a panelled ceiling
// with four lamps, a shop window and a glazed door onto a street, shelves and a table of card-pack
// cartons with price tags, a counter with an outlined product, a 3D sign and a crosshair. Seen from a
// fixed camera; only windowed builds have it, at a build index of its own that no game scene uses.
// The close-up stands at the shelf, where price tags, the crosshair and an outlined carton are read.
inline constexpr int kRoomSceneIndex = 98;
inline constexpr int kRoomCloseUpIndex = 97;

void buildRoomScene(Runtime& runtime);
void buildRoomCloseUpScene(Runtime& runtime);
void addRoomScene(Runtime& runtime);

}  // namespace cardgame::client
