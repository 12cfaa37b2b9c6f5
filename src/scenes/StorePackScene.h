#pragma once

namespace cardgame {

class Runtime;

// The store with a card pack being opened: the pack panel comes up at once and the player's taps
// follow as soon as each counts, through to the five cards fanned out together. For looking at the
// pack panel in the window; off the game's own flow.
void buildStorePackScene(Runtime& runtime);

// The store with eleven cards collected and the collection book open on its first page.
void buildStoreAlbumScene(Runtime& runtime);

}  // namespace cardgame
