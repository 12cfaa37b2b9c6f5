#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "adverts" section of store.json.
struct AdvertsContent {
    // WatchVideo (a group) with FreeCashButton, FreeCashMenuButton and FreeEnergyButton on it, and
    // BankButton, all on the HUD.
    WidgetSet hud;
    PanelSpec bank;  // Box, and on it Heading, BankCashButton, BankEnergyButton, MediumRectangle, CloseButton
    PanelSpec loading;  // Label: over the screen while the periodic interstitial loads
};

AdvertsContent readAdvertsContent(const ContentNode& adverts);

// The watch-video buttons for 10 cash, 50 cash and 10 energy, the bank screen behind its HUD button,
// and the advert-loading overlay of the periodic interstitial.
void buildAdverts(StoreContext& store);

}  // namespace cardgame
