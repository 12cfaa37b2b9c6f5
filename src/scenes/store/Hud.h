#pragma once

#include <map>
#include <string>
#include <string_view>

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "hud" section of store.json: the canvas's reference resolution, the counters, the HUD's buttons
// and the three panels the HUD opens.
//
// The HUD leaves the top banner's strip free, so the banner covers none of it: the middle of the top
// edge, 75 units deep and 480 wide (the advert canvas's 50 x 320 at most, and an advert unit is one
// and a half of these on either orientation's screen, both canvases matching width and height alike).
struct HudContent {
    Vec2 canvas{1920, 1080};
    // CashBack, CashIcon, CashTxt, EnergyBack, EnergyIcon, energyTxt, DayBack, DayTxt, TimeTxt,
    // LevelBack, StoreLevelCounter, StoreBarBack, StoreFillBar, ObjectiveTitleTxt, ObjectiveTxt,
    // DeliveryTime: centre-anchored, so the fly-in reads their places in its own space.
    WidgetSet counters;
    WidgetSet buttons;  // HomeButton, EndDayButton, SettingsButton
    // Drawn round every counter's text, so it reads on any background, backing plate or not.
    Vec4 outline{0, 0, 0, 0};
    // Where each counter and button goes instead when the store is built on a portrait screen (the
    // same anchors; the counters' centre of a 1080 x 1920 screen instead of 1920 x 1080).
    std::map<std::string, Vec2, std::less<>> portrait;
    PanelSpec settings;  // Box, and on it PrivacyButton, MoreGamesButton, RateUsButton, CloseButton
    PanelSpec levelUp;   // Box, and on it Title, OkButton
    PanelSpec loading;   // Label

    // A counter's or button's spec for the screen's orientation.
    WidgetSpec place(const WidgetSet& set, std::string_view name, bool portraitScreen) const;
};

HudContent readHudContent(const ContentNode& hud);

// The counters and the buttons on the HUD, the settings panel with the outside links, the shop's
// screen, the level-up panel and the loading panel, all wired to the manager.
void buildHud(StoreContext& store);

}  // namespace cardgame
