#pragma once

namespace cardgame {

struct StoreContext;

// The store as the run's StoreMemory last kept it, put in place of what the builders before it
// authored, before any component's start: the prices, the name on the board, every shelf's place,
// turn and stock, the boxes lying about and the collection book's pictures. With nothing kept (a new
// store) the scene stays as authored. Also the StoreKeeper, on the manager's object, that keeps the
// store from then on.
void buildMemory(StoreContext& store);

}  // namespace cardgame
