#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "interaction" section of store.json: how far the aim reaches, the crosshair at the centre of
// the view, the action buttons the aim shows (a cluster in the bottom-right corner, under the thumb
// on a phone), and the notice that a shelf slot is full.
struct InteractionContent {
    float rayLength = 4;
    WidgetSet crosshair;  // Crosshair, and on it Dot
    // BoxPikBtn, shelfPikBtn, SetPriceBtn, ItemPikBtn, WallBtn, FloorBtn, BoxOpenBtn, BoxPlaceBtn,
    // BoxThrowBtn, shelfPlaceBtn, shelfRotateBtn
    WidgetSet buttons;
    WidgetSet notice;  // placementNotify, and on it Label
};

InteractionContent readInteractionContent(const ContentNode& interaction);

// The crosshair, the action buttons (hidden until the aim shows them) and the full-slot notice, all
// handed to the interaction controller with the HUD and its touch controls. The wall and floor buttons
// step through the room's Customization. The box, product, price and shelf buttons get their actions
// from those features.
void buildInteraction(StoreContext& store);

}  // namespace cardgame
