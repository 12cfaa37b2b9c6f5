#pragma once

#include "scenes/SceneLinks.h"
#include "scenes/store/Adverts.h"
#include "scenes/store/Battle.h"
#include "scenes/store/Cards.h"
#include "scenes/store/Catalogue.h"
#include "scenes/store/Checkout.h"
#include "scenes/store/Clock.h"
#include "scenes/store/Customers.h"
#include "scenes/store/DaySummary.h"
#include "scenes/store/Deliveries.h"
#include "scenes/store/Doors.h"
#include "scenes/store/Furniture.h"
#include "scenes/store/Highlight.h"
#include "scenes/store/Humanoid.h"
#include "scenes/store/Hud.h"
#include "scenes/store/Interaction.h"
#include "scenes/store/NameBoard.h"
#include "scenes/store/Tutorial.h"
#include "scenes/store/Ordering.h"
#include "scenes/store/Player.h"
#include "scenes/store/PricePanel.h"
#include "scenes/store/Room.h"
#include "scenes/store/Shelves.h"
#include "scenes/store/Sign.h"

namespace cardgame {

// Everything the store scene (build index 2) takes from assets/store.json, one member per section,
// and the links from assets/scenes.json. A feature's section is read by the function its builder's
// header declares.
struct StoreContent {
    SceneLinks links;
    double cueSeconds = 0.6;  // "cues": the length of each of the manager's sound cues
    HighlightContent highlight;
    CatalogueContent catalogue;
    RoomContent room;
    ShelvesContent shelves;
    FurnitureContent furniture;
    CustomersContent customers;
    DeliveriesContent deliveries;
    OrderingContent ordering;
    PlayerContent player;
    HudContent hud;
    AdvertsContent adverts;
    InteractionContent interaction;
    NameBoardContent nameBoard;
    ClockContent clock;
    SignContent sign;
    DoorsContent doors;
    PricePanelContent pricePanel;
    DaySummaryContent daySummary;
    BattleContent battle;
    CardsContent cards;
    CharactersContent characters;
    CheckoutContent checkout;
    TutorialContent tutorial;
};

inline constexpr const char* kStoreFile = "store.json";

// Reads every section, and checks what one section asks of another, before the scene builds
// anything: a malformed file throws ContentError (`file: place: what is wrong`) and no object is made.
StoreContent readStoreContent(const ContentNode& storeFile, const ContentNode& scenesFile);
StoreContent loadStoreContent();

}  // namespace cardgame
