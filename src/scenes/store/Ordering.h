#pragma once

#include <vector>

#include "platform/core/ContentReader.h"
#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "ordering" section of store.json: the walk to the order desk, the shop screen with its rows,
// its notices, and where deliveries appear.
struct OrderingContent {
    float walkSeconds = 0.6f;
    float standDistance = 0.5f;  // from the desk's front to where the player stands at it
    float backDistance = 1.5f;   // how far back from the desk the player is taken on leaving
    float reach = 4;             // the desk's button shows while the aim is on the desk this near
    std::vector<Vec2> deliveryPoints;
    float deliveryFacing = 0;
    float boxGap = 0.15f;  // between two delivered boxes
    Vec2 rackPoint{0};
    float rackFacing = 0;
    float shelfGap = 0.4f;  // between two delivered shelves, side by side and row behind row
    WidgetSet hud;          // OrderBtn
    PanelSpec screen;
    float rowHeight = 110;
    WidgetSet row;
    PanelSpec noCash;
    PanelSpec licence;
};

OrderingContent readOrderingContent(const ContentNode& ordering);

// The order desk's component on the desk, the desk's button on the HUD, the shop screen (one row per
// product, in a scrolling list) in the HUD's shop panel, its notices, the delivery points, and the
// interaction controller's rewarded-box maker.
void buildOrdering(StoreContext& store);

}  // namespace cardgame
