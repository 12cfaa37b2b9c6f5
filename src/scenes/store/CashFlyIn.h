#pragma once

namespace cardgame {

struct StoreContext;

// The layer the cash and energy fly-in plays on, over the whole screen, and its wiring to the HUD's
// counters: copies of the icons start at the layer's centre and fly to the counters' texts.
void buildCashFlyIn(StoreContext& store);

}  // namespace cardgame
