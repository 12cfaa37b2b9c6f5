#include "scenes/store/StoreContent.h"

#include <cmath>
#include <cstdio>

namespace cardgame {

namespace {

// The player starts on the floor it may walk on.
void checkStart(const ContentNode& player, const RoomContent& room, const PlayerContent& content) {
    const float x = room.width / 2 - content.wallMargin;
    const float z = room.depth / 2 - content.wallMargin;
    if (std::abs(content.start.x) > x || std::abs(content.start.z) > z) {
        char limits[112];
        std::snprintf(limits, sizeof limits,
                      "must lie on the walkable floor: x from %g to %g and z from %g to %g", -x, x, -z, z);
        player["start"].fail(limits);
    }
}

// Furniture stands on the shop's floor.
void checkInside(const ContentNode& at, Vec2 point, const RoomContent& room) {
    const float x = room.width / 2, z = room.depth / 2;
    if (std::abs(point.x) <= x && std::abs(point.y) <= z) return;
    char limits[112];
    std::snprintf(limits, sizeof limits, "must lie in the shop: x from %g to %g and z from %g to %g", -x, x,
                  -z, z);
    at.fail(limits);
}

void checkFloorPlan(const ContentNode& storeFile, const StoreContent& c) {
    const std::vector<ContentNode> placed = storeFile["shelves"].list("placed");
    for (size_t i = 0; i < placed.size(); ++i) checkInside(placed[i]["at"], c.shelves.placed[i].at, c.room);
    const ContentNode furniture = storeFile["furniture"];
    checkInside(furniture["orderDesk"]["at"], c.furniture.orderDesk.at, c.room);
    checkInside(furniture["counter"]["at"], c.furniture.counter.at, c.room);
    checkInside(furniture["dustbin"]["at"], c.furniture.dustbin.at, c.room);
    checkInside(storeFile["deliveries"]["point"], c.deliveries.point, c.room);
    for (size_t i = 0; i < c.ordering.deliveryPoints.size(); ++i)
        checkInside(storeFile["ordering"]["deliveryPoints"][i], c.ordering.deliveryPoints[i], c.room);
    checkInside(storeFile["ordering"]["rackPoint"], c.ordering.rackPoint, c.room);
}

}  // namespace

StoreContent readStoreContent(const ContentNode& storeFile, const ContentNode& scenesFile) {
    storeFile.allow({"cues", "highlight", "catalogue", "room", "shelves", "furniture", "customers", "deliveries",
                     "ordering", "player", "hud", "adverts", "interaction", "nameBoard", "cards",
                     "clock", "sign", "doors", "pricePanel", "daySummary", "battle", "characters", "checkout",
                     "tutorial"});
    StoreContent content;
    content.links = readSceneLinks(scenesFile);
    const ContentNode cues = storeFile.object("cues");
    cues.allow({"seconds"});
    content.cueSeconds = cues.number("seconds", 0.05, 10);
    content.highlight = readHighlightContent(storeFile.object("highlight"));
    content.catalogue = readCatalogueContent(storeFile.object("catalogue"));
    content.room = readRoomContent(storeFile.object("room"));
    content.shelves = readShelvesContent(storeFile.object("shelves"), content.catalogue.unit);
    content.furniture = readFurnitureContent(storeFile.object("furniture"));
    content.customers = readCustomersContent(storeFile.object("customers"));
    content.deliveries = readDeliveriesContent(storeFile.object("deliveries"));
    content.ordering = readOrderingContent(storeFile.object("ordering"));
    checkFloorPlan(storeFile, content);
    content.player = readPlayerContent(storeFile.object("player"));
    checkStart(storeFile["player"], content.room, content.player);
    content.hud = readHudContent(storeFile.object("hud"));
    content.adverts = readAdvertsContent(storeFile.object("adverts"));
    content.interaction = readInteractionContent(storeFile.object("interaction"));
    content.nameBoard = readNameBoardContent(storeFile.object("nameBoard"));
    content.clock = readClockContent(storeFile.object("clock"));
    content.sign = readSignContent(storeFile.object("sign"));
    checkInside(storeFile["sign"]["at"], {content.sign.at.x, content.sign.at.z}, content.room);
    content.doors = readDoorsContent(storeFile.object("doors"));
    content.pricePanel = readPricePanelContent(storeFile.object("pricePanel"));
    content.daySummary = readDaySummaryContent(storeFile.object("daySummary"));
    content.battle = readBattleContent(storeFile.object("battle"));
    checkInside(storeFile["battle"]["at"], content.battle.at, content.room);
    content.cards = readCardsContent(storeFile.object("cards"));
    content.characters = readCharactersContent(storeFile.object("characters"));
    content.checkout = readCheckoutContent(storeFile.object("checkout"));
    checkInside(storeFile["checkout"]["checkPoint"]["at"], content.checkout.checkPointAt, content.room);
    content.tutorial = readTutorialContent(storeFile.object("tutorial"));
    const ContentNode views = storeFile["tutorial"]["viewpoints"];
    for (const auto& [key, view] : {std::pair{"LookDustbin", content.tutorial.dustbin},
                                    {"LookSetPrice", content.tutorial.setPrice},
                                    {"LookShopStatus", content.tutorial.shopStatus},
                                    {"LookCheckOut", content.tutorial.checkOut},
                                    {"LookDoor", content.tutorial.door}})
        checkInside(views[key]["at"], view.at, content.room);
    return content;
}

StoreContent loadStoreContent() {
    return readStoreContent(ContentReader::asset(kStoreFile), ContentReader::asset(kScenesFile));
}

}  // namespace cardgame
