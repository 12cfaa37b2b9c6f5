#pragma once

#include "scenes/SceneLinks.h"
#include "scenes/WidgetSet.h"

namespace cardgame {

// What the launch screen (build index 0) takes from the "launch" section of assets/scenes.json, with
// the links: how long the splash stays, the splash and the consent panel.
struct LaunchContent {
    SceneLinks links;
    float splashSeconds = 3;
    Vec2 canvas{1920, 1080};
    PanelSpec splash;   // Title, Subtitle
    PanelSpec consent;  // Card, and on it Heading, Body, AcceptButton, PrivacyButton, MoreAppsButton
};

// Reads every value before the scene builds anything; throws ContentError naming the place.
LaunchContent readLaunchContent(const ContentNode& scenesFile);
LaunchContent loadLaunchContent();

}  // namespace cardgame
