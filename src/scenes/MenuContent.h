#pragma once

#include "scenes/SceneLinks.h"
#include "scenes/WidgetSet.h"

namespace cardgame {

// What the main menu (build index 1) takes from the "menu" section of assets/scenes.json, with the
// links: the background, the main panel with the two modes, the settings panel with the consent answer
// in force, and the loading panel.
struct MenuContent {
    SceneLinks links;
    Vec2 canvas{1920, 1080};
    Vec4 background{0, 0, 0, 1};
    PanelSpec main;      // Title, CardMarketButton, CardSortButton, SettingsButton
    PanelSpec settings;  // Box, and on it Heading, ConsentLabel, ConsentOkButton, WithdrawButton,
                         // PrivacyButton, CloseButton
    PanelSpec loading;   // Label
    // The consent answer in force, as the settings' ConsentLabel says it; the button of the other answer
    // takes the idle colour.
    struct ConsentStatusTexts {
        std::string allowed, withdrawn;
        Vec4 idleColour{0.6f, 0.6f, 0.65f, 1};
    } consentStatus;
};

// Reads every value before the scene builds anything; throws ContentError naming the place.
MenuContent readMenuContent(const ContentNode& scenesFile);
MenuContent loadMenuContent();

}  // namespace cardgame
