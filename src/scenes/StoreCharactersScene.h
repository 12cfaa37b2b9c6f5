#pragma once

namespace cardgame {

class Runtime;

// The store with its people lined up before the player, one of each look: two walking on the spot,
// one standing, one seated on a stool, one holding out a note. For looking at the figures and their
// poses in the window; off the game's own flow.
void buildStoreCharactersScene(Runtime& runtime);

}  // namespace cardgame
