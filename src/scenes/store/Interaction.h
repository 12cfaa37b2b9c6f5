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
    // Where a carried box sits, in the eye's space: low and ahead, under the aim.
    Vec3 carry{0, -0.5f, 0.8f};
    // Where a carried shelf goes and where its placement preview stands, in the player's body space
    // (on the floor, turning with the player but not tilting with the view): the shelf over the head,
    // out of the way of the preview on the floor ahead.
    Vec3 shelfCarry{0, 1.9f, 0.6f};
    Vec3 shelfPreview{0, 0, 2.4f};
    WidgetSet counter;  // BoxItemHolder, and on it ItemsCounter
};

InteractionContent readInteractionContent(const ContentNode& interaction);

// The crosshair, the action buttons (hidden until the aim shows them) and the full-slot notice, all
// handed to the interaction controller with the HUD and its touch controls. The wall and floor buttons
// step through the room's Customization; the box and product buttons run the controller's box and
// product operations, the shelf buttons its shelf operations. Also the carry points (the box's under
// the eye, the shelf's and its preview's on the body) and the box's counter.
void buildInteraction(StoreContext& store);

}  // namespace cardgame
