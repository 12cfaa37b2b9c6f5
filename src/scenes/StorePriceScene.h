#pragma once

namespace cardgame {

class Runtime;

// The store with the price panel open: the player stands before shelf 3, has pressed the price button
// of its Grove Booster label and dragged the price up to $12. For looking at the panel in the window;
// off the game's own flow.
void buildStorePriceScene(Runtime& runtime);

}  // namespace cardgame
