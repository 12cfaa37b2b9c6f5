#pragma once

namespace cardgame {
class Runtime;
// Build index 2: the store, with its HUD, the fly-in layer, the room and the player.
void buildStoreScene(Runtime& runtime);
}  // namespace cardgame
