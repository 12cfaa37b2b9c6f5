#pragma once

namespace cardgame {

class Runtime;

// The store a moment after the player picked up the empty shelf 4: its placement preview stands
// against shelf 3, red (`blocked`), or on open floor, green, turned one step. For looking at the
// preview in the window; off the game's own flow.
void buildStoreShelfMoveScene(Runtime& runtime, bool blocked);

}  // namespace cardgame
