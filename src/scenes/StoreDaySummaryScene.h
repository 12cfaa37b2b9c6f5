#pragma once

namespace cardgame {

class Runtime;

// The store at the end of a day's trade with its summary open: a day of sales by cash and card spread
// over the clock's hours and an order paid at the desk, written into the day's ledger as the counter
// and the desk write them. For looking at the panel in the window; off the game's own flow.
void buildStoreDaySummaryScene(Runtime& runtime);

}  // namespace cardgame
