#pragma once

namespace cardgame {

class Runtime;

// The store with a card battle under way: the player walks up to the battle table, sits down and, once the
// cards are in, drags the second card slowly toward the computer's first and lets go; a while later
// the win is shown. For looking at the battle in the window; off the game's own flow.
void buildStoreBattleScene(Runtime& runtime);

}  // namespace cardgame
