#pragma once

#include <vector>

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// A note's or the card's look on the counter: its outside size and colour.
struct CounterPiece {
    Vec3 size{0.1f};
    Vec4 colour{1, 1, 1, 1};
};

// The "checkout" section of store.json: where the cashier stands behind the counter, far enough back
// that a level view takes in the products on it and the note held out over it, the trigger that tells the counter who has arrived, the notes and the card on the counter
// (in the counter's own space: +Z toward the customers, the top at the counter's height), and the
// counter's screens.
struct CheckoutContent {
    float standBehind = 0.5f;  // from the counter's back edge to where the cashier stands
    float standAlong = 0;      // and along the counter from its middle, before the products' places
    float walkSeconds = 0.5f;
    float reach = 4;           // the step-in control shows while the free aim is on the counter this close
    Vec2 checkPointAt{0};      // the trigger in front of the counter, on the floor
    Vec3 checkPointSize{0.5f};
    Vec3 noteSpawn{0};               // where a laid-out note appears (the till)
    std::vector<Vec3> noteSpots;     // where notes land
    Vec3 noteSize{0.1f};
    std::vector<Vec4> noteColours;   // of the 1, 5, 10, 20 and 50 notes
    CounterPiece card;
    Vec3 cardAt{0};
    // CheckOutBtn and LeaveCheckOutBtn; the counter screen's TotalBar with TotalLabel and
    // TotalCheckOut, and waitingTxt.
    WidgetSet hud;
    // CashPayment with ReceivedLabel and ReceivedCash, and on it changePanel with ChangeLabel,
    // ChangeCash, GivingLabel, GivingCash, the note buttons Note1 to Note50, ResetChangeBtn and
    // OkChangeBtn.
    WidgetSet cash;
    // CardPayment with ATM_Screen (machineTotalTxt, AmountStatusTxt) and Machine; Key is the look
    // of one keypad key, laid out in rows of three from KeyGrid's place by its size.
    WidgetSet card_panel;
    Vec2 keyStep{100};
};

CheckoutContent readCheckoutContent(const ContentNode& checkout);

// The checkout counter's CashierDesk on the counter: the cashier's standing point, the trigger in
// front, the notes' till and landing spots, the card at the machine, the holder of scanned products,
// the step-in and leave controls on the HUD, and the counter's screen (bill, waiting text, the cash
// panel with its note buttons, the card machine with its keypad), shown while the player stands
// behind the counter.
void buildCheckout(StoreContext& store);

}  // namespace cardgame
