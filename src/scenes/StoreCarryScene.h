#pragma once

namespace cardgame {

class Runtime;

// The store a moment into a carry: the player has picked up the waiting box of Volt Booster, opened
// it and stands before shelf 3 aiming at its slot of the same product. For looking at the carry in
// the window; off the game's own flow.
void buildStoreCarryScene(Runtime& runtime);

}  // namespace cardgame
