#pragma once

#include <array>

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// Where the tutorial carries the player: a spot on the floor, the heading the body turns to and the
// pitch the head takes (positive looks down).
struct TutorialViewpoint {
    Vec2 at{0, 0};
    float heading = 0;
    float pitch = 0;
};

// The "tutorial" section of store.json: the arrow's point at each of the seven steps (where its tip
// stands), the viewpoints, the arrow's look, the four intro panels and the message panel.
struct TutorialContent {
    std::array<Vec3, 7> arrows{};
    TutorialViewpoint dustbin, setPrice, shopStatus, checkOut, door;
    Vec4 arrowColour{1, 0.8f, 0.1f, 1};
    float arrowSize = 0.4f;   // the marker's height, metres
    float arrowGlow = 0.5f;   // how much of its colour it gives off itself, so it shows in a dark shop
    float bobHeight = 0.12f;  // how far it rises and falls
    float bobSeconds = 1.2f;  // one rise and fall
    // Each intro panel: Box, Title, Text and Button (which moves on).
    PanelSpec startPanel, instructionPanel, lookPanel, movePanel;
    WidgetSet message;  // TutorialPanel and on it TutorialTxt
};

TutorialContent readTutorialContent(const ContentNode& tutorial);

// The tutorial's object with the arrow, its arrow points and viewpoints, the intro panels and the
// message panel, in the scene's first-open state: the start panel up, the HUD and the touch controls
// hidden. The tutorial shows them again at its start when the store has been opened before.
void buildTutorial(StoreContext& store);

}  // namespace cardgame
