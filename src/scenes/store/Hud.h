#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "hud" section of store.json: the canvas's reference resolution, the counters, the HUD's buttons
// and the three panels the HUD opens.
struct HudContent {
    Vec2 canvas{1920, 1080};
    // CashBack, CashIcon, CashTxt, EnergyBack, EnergyIcon, energyTxt, DayBack, DayTxt, TimeTxt,
    // LevelBack, StoreLevelCounter, StoreBarBack, StoreFillBar, ObjectiveTitleTxt, ObjectiveTxt,
    // DeliveryTime: centre-anchored, so the fly-in reads their places in its own space.
    WidgetSet counters;
    WidgetSet buttons;   // HomeButton, EndDayButton, SettingsButton
    PanelSpec settings;  // Box, and on it PrivacyButton, MoreGamesButton, RateUsButton, CloseButton
    PanelSpec levelUp;   // Box, and on it Title, OkButton
    PanelSpec loading;   // Label
};

HudContent readHudContent(const ContentNode& hud);

// The counters and the buttons on the HUD, the settings panel with the outside links, the shop's
// screen, the level-up panel and the loading panel, all wired to the manager.
void buildHud(StoreContext& store);

}  // namespace cardgame
