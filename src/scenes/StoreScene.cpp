#include "scenes/StoreScene.h"

#include "scenes/store/Adverts.h"
#include "scenes/store/Battle.h"
#include "scenes/store/Cards.h"
#include "scenes/store/CashFlyIn.h"
#include "scenes/store/Checkout.h"
#include "scenes/store/Clock.h"
#include "scenes/store/Customers.h"
#include "scenes/store/Deliveries.h"
#include "scenes/store/DaySummary.h"
#include "scenes/store/Doors.h"
#include "scenes/store/Furniture.h"
#include "scenes/store/Hud.h"
#include "scenes/store/Interaction.h"
#include "scenes/store/Memory.h"
#include "scenes/store/NameBoard.h"
#include "scenes/store/Ordering.h"
#include "scenes/store/Player.h"
#include "scenes/store/PricePanel.h"
#include "scenes/store/Room.h"
#include "scenes/store/Shelves.h"
#include "scenes/store/Sign.h"
#include "scenes/store/StoreContext.h"
#include "scenes/store/Tutorial.h"

namespace cardgame {

// The store, one builder per feature (src/scenes/store/), each reading its own section of
// assets/store.json. All of the content is read before the first object is made, so a malformed file
// stops the load with nothing built. The order is the order of the screen: the world first, then the
// canvas from back to front, each builder's panels over those of the builders above it. The player
// comes before the HUD because its touch controls lie under everything else on the HUD, and the
// fly-in comes last, over everything.
void buildStoreScene(Runtime& runtime) {
    const StoreContent content = loadStoreContent();
    // The manager, the run's catalogue, the interaction controller, the canvas and the HUD.
    StoreContext store = createStoreContext(runtime, content);

    buildRoom(store);         // floor, walls, door and street; the sun and the sky; the room's looks
    buildShelves(store);      // shelves with their slots, price labels, shopping points, opening stock
    buildFurniture(store);    // the order desk, the checkout counter, the bin
    buildCustomers(store);    // customers and their queue, the street crowd, the card-battle opponent
    buildDeliveries(store);   // the boxes waiting at the delivery point
    buildPlayer(store);       // body, eye camera, touch stick and look area
    buildHud(store);          // counters, buttons; settings, shop, level-up and loading panels
    buildOrdering(store);     // the order desk, its button and shop screen, the delivery points
    buildInteraction(store);  // crosshair, the aim's action buttons, the full-slot notice
    buildCards(store);        // the pack panel; the collection book and its HUD button
    buildNameBoard(store);    // the name board over the door, its button and the name panel
    buildClock(store);        // the clock that turns the sun and blends the sky through the day
    buildDoors(store);        // the two doors in the door opening
    buildSign(store);         // the open/closed sign in the shop window
    buildBattle(store);       // the card-battle table, its seat and camera, the battle screen
    buildCheckout(store);     // the checkout counter's payments, its controls and screen
    buildPricePanel(store);   // the price panel, opened by the aim's price button
    buildDaySummary(store);   // the day's ledger and the summary panel that ends the day
    buildAdverts(store);      // watch-video buttons, the bank screen, the advert-loading overlay
    buildTutorial(store);     // the guide's arrow, viewpoints, intro panels and message panel
    buildCashFlyIn(store);    // the cash and energy fly-in layer
    buildMemory(store);       // the store as it was left, over what the builders authored
}

}  // namespace cardgame
