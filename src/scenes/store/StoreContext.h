#pragma once

#include <vector>

#include "scenes/UiKit.h"
#include "scenes/store/StoreContent.h"

namespace cardgame {

class Catalogue;
class DetectCollision;
class GameManager;

// What every builder of the store scene is handed: the run, the scene's content (all of it read
// before the first builder runs) and what the features build on. It lives for one call of
// buildStoreScene; a builder keeps Refs, never these references.
struct StoreContext {
    Runtime& runtime;
    const StoreContent& content;
    UiKit ui;
    // The store's economy and HUD manager, with its sound cues and the links. Components that
    // belong to the whole store (panel toggles, the session) go on its object.
    GameManager& manager;
    // The run's product records, filled from the content on the first entry to the store.
    Catalogue& catalogue;
    // The interaction controller: the aim, its action buttons, the slot registry and the shopping
    // points. Features that the player aims at register with it or hand it their widgets.
    DetectCollision& detect;
    // The screen. Each builder adds its panels on top of those of the builders before it.
    GameObject& canvas;
    // The heads-up display, the canvas's first child: counters, buttons and touch controls.
    GameObject& hud;
    // What is delivered for each product identifier (a full box, or a shelf), as templates to copy;
    // filled by buildShelves (the shelf kinds) and buildDeliveries (the boxes).
    std::vector<Ref<GameObject>> deliveryTemplates = {};
};

// Creates what the features build on: the manager with its cues, the run's catalogue, the
// interaction controller, the canvas and the HUD.
StoreContext createStoreContext(Runtime& runtime, const StoreContent& content);

}  // namespace cardgame
