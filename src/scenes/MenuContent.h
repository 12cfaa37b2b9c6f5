#pragma once

#include "scenes/SceneLinks.h"
#include "scenes/WidgetSet.h"

namespace cardgame {

// What the main menu (build index 1) takes from the "menu" section of assets/scenes.json, with the
// links: the background, the main panel with the two modes, the settings panel and the loading panel.
struct MenuContent {
    SceneLinks links;
    Vec2 canvas{1920, 1080};
    Vec4 background{0, 0, 0, 1};
    PanelSpec main;      // Title, CardMarketButton, CardSortButton, SettingsButton
    PanelSpec settings;  // Box, and on it Heading, ConsentLabel, ConsentOkButton, WithdrawButton,
                         // PrivacyButton, CloseButton
    PanelSpec loading;   // Label
};

// Reads every value before the scene builds anything; throws ContentError naming the place.
MenuContent readMenuContent(const ContentNode& scenesFile);
MenuContent loadMenuContent();

}  // namespace cardgame
