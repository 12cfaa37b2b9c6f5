#pragma once

namespace cardgame {

class Runtime;

// The store at the checkout: the player steps behind the counter, a customer at the front of the line
// lays three products down, the player scans one, then the rest; the customer holds out a note (with
// `cash`) or a card, which is taken, and the player lays out three notes or keys an amount into the
// card machine. For looking at the counter's screens in the window; off the game's own flow.
void buildStoreCheckoutScene(Runtime& runtime, bool cash);

}  // namespace cardgame
