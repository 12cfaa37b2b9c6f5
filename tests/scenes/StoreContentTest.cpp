#include "scenes/store/StoreContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>

#include "platform/render/CardFaceTexture.h"
#include "platform/render/TexturePainter.h"

namespace cardgame {
namespace {

using Json = ContentNode::Json;
using Pointer = Json::json_pointer;

Json shipped(const char* name) {
    return ContentReader::asset(name).json();
}

TEST(StoreContent, TheShippedFileLoads) {
    const StoreContent content = loadStoreContent();
    EXPECT_EQ(content.room.width, 20);
    EXPECT_EQ(content.room.doorWidth, 2.4f);
    EXPECT_EQ(content.player.start, Vec3(0, 0, -3));
    EXPECT_EQ(content.hud.counters["CashTxt"].text, "$ 0.00");
    EXPECT_EQ(content.hud.buttons["HomeButton"].anchor, Vec2(1, 1));
    EXPECT_EQ(content.adverts.loading.widgets["Label"].text, "Advert loading...");
    EXPECT_TRUE(content.links.privacyPolicy.starts_with("https://"));

    const auto& items = content.catalogue.items;
    ASSERT_EQ(items.size(), 12u);
    EXPECT_EQ(items[0].record.ProductName, "Small_Shelf");
    EXPECT_EQ(items[11].record.ProductName, "Large_Shelf");
    EXPECT_EQ(items[3].record.Product_Profit, items[3].record.Product_Price - items[3].record.Product_Cost);
    EXPECT_EQ(content.shelves.kinds[0].name, "Small_Shelf");
    EXPECT_EQ(content.shelves.placed.size(), 5u);
    EXPECT_EQ(content.deliveries.opening, (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(content.nameBoard.text, "Card Market");
    EXPECT_EQ(content.clock.skyNight, "sky night");
    EXPECT_EQ(content.clock.sunriseToDay.keys.size(), 2u);
    EXPECT_EQ(content.sign.openText, "OPEN");
    EXPECT_EQ(content.doors.openRotation, Vec3(0, -70, 0));
    EXPECT_EQ(content.pricePanel.step, 1);
    EXPECT_EQ(content.ordering.deliveryPoints.size(), 2u);
    EXPECT_EQ(content.ordering.row["AddButton"].text, "Add");
    EXPECT_EQ(content.battle.playerCards.size(), 3u);
    EXPECT_EQ(content.battle.computerCards.size(), 3u);
    EXPECT_GE(content.cards.pictures.size(), 24u);
    EXPECT_EQ(content.cards.perPack, 5);
    EXPECT_EQ(content.cards.columns * content.cards.rows * 3, 24);
    EXPECT_EQ(content.tutorial.arrows[2], Vec3(2.2f, 1.15f, 6.3f));
    EXPECT_EQ(content.tutorial.message["TutorialPanel"].anchor, Vec2(0.5f, 1));
}

// No two of the shipped cards share both their element's colours and their emblem.
TEST(StoreContent, TheShippedCardFacesAllLookDifferent) {
    const StoreContent content = loadStoreContent();
    std::set<std::pair<int, int>> looks;
    for (std::string name : content.cards.pictures) {
        EXPECT_TRUE(name.starts_with("card face ")) << name;
        const uint64_t h = nameHash(name);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        const paint::CardFaceLook look = paint::cardFaceLook(name, h);
        EXPECT_TRUE(looks.emplace(look.element, look.emblem).second) << name;
    }
}

// Copies of the shipped files with one fault each: the message names the file, the place and the fault.
TEST(StoreContent, EachBrokenCopyIsRefusedWithItsPlace) {
    struct Case {
        std::function<void(Json& store, Json& scenes)> breakIt;
        const char* message;
    };
    const auto rename = [](Json& object, const char* from, const char* to) {
        object[to] = object[from];
        object.erase(from);
    };
    const Case cases[] = {
        {[](Json& s, Json&) { s[Pointer("/room/width")] = "wide"; },
         "store.json: room.width: must be a number from 6 to 100, found \"wide\""},
        {[](Json& s, Json&) { s[Pointer("/player/eyeHeight")] = 9; },
         "store.json: player.eyeHeight: 9 is outside the range from 0.5 to 3"},
        {[](Json& s, Json&) { s[Pointer("/room/door/width")] = 30; },
         "store.json: room.door.width: 30 is outside the range from 1 to 19"},
        {[&](Json& s, Json&) { rename(s[Pointer("/hud/counters")], "CashTxt", "CashText"); },
         "store.json: hud.counters.CashText: is not a key this place can hold"},
        {[&](Json& s, Json&) { rename(s, "room", "rooom"); },
         "store.json: rooom: is not a key this place can hold"},
        {[](Json& s, Json&) { s.erase("adverts"); }, "store.json: adverts: is missing"},
        {[](Json& s, Json&) { s[Pointer("/hud/levelUp/widgets")].erase("OkButton"); },
         "store.json: hud.levelUp.widgets.OkButton: is missing"},
        // Every counter and button has its place on a portrait screen, and only they have one.
        {[](Json& s, Json&) { s[Pointer("/hud/portrait")].erase("DayTxt"); },
         "store.json: hud.portrait.DayTxt: is missing"},
        {[](Json& s, Json&) {
             s[Pointer("/hud/portrait/BankButton")] = Json::array({0, 0});
         },
         "store.json: hud.portrait.BankButton: is not a key this place can hold"},
        {[](Json& s, Json&) { s[Pointer("/adverts/bank/widgets/Heading/align")] = "centre"; },
         "store.json: adverts.bank.widgets.Heading.align: \"centre\" is not an alignment (upper, middle or "
         "lower, "
         "then Left, Center or Right)"},
        {[](Json& s, Json&) {
             s[Pointer("/hud/settings/backdrop")] = Json::array({0, 0});
         },
         "store.json: hud.settings.backdrop: must be a colour: three or four numbers from 0 to 1 (red, "
         "green, "
         "blue, alpha), found [0,0]"},
        {[](Json& s, Json&) {
             s[Pointer("/player/start")] = Json::array({0, 0, 9});
         },
         "store.json: player.start: must lie on the walkable floor: x from -9.6 to 9.6 and z from -6.6 to "
         "6.6"},
        {[](Json&, Json& l) { l[Pointer("/links/moreGames")] = "example.com"; },
         "scenes.json: links.moreGames: must be an http or https address, found \"example.com\""},
        // The catalogue: identifiers are places, 1 to 10 are boxed card products, the rest shelves.
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/3/id")] = 4; },
         "store.json: catalogue.products[3].id: must be 3, the product's place in the list, found 4"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/5/name")] = "Small_Shelf"; },
         "store.json: catalogue.products[5].name: must name a card product: identifiers 1 to 10 are sold in "
         "boxes"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/0/name")] = "Ember Crate"; },
         "store.json: catalogue.products[0].name: must be \"Small_Shelf\" or \"Large_Shelf\": identifier 0 "
         "and "
         "those after 10 are shelf furniture"},
        {[](Json& s, Json&) {
             auto& list = s[Pointer("/catalogue/products")];
             list.erase(11);
             list.erase(10);
         },
         "store.json: catalogue.products: must hold 11 to 100 items, found 10"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/2/price")] = 20; },
         "store.json: catalogue.products[2].price: 20 lies outside the slider's bounds, from 2 to 14"},
        {[](Json& s, Json&) {
             s[Pointer("/catalogue/products/2/slider")] = Json::array({9, 3});
         },
         "store.json: catalogue.products[2].slider[1]: 3 is outside the range from 9 to 100000"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/4")].erase("perBox"); },
         "store.json: catalogue.products[4].perBox: is missing"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/11/perBox")] = 1; },
         "store.json: catalogue.products[11].perBox: is not a key this place can hold"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/products/2/name")] = "Ember Booster"; },
         "store.json: catalogue.products[2].name: \"Ember Booster\" names another product already"},
        // Shelves, their opening stock and the floor plan.
        {[](Json& s, Json&) {
             s[Pointer("/shelves/kinds/Small_Shelf/levels")] = Json::array({0.15, 0.3, 0.95});
         },
         "store.json: shelves.kinds.Small_Shelf.levels[1]: must be at least 0.39: a unit stands on the board "
         "below, "
         "boards from the bottom up"},
        {[](Json& s, Json&) { s[Pointer("/shelves/kinds/Small_Shelf/columns")] = 8; },
         "store.json: shelves.kinds.Small_Shelf.columns: 8 units of the catalogue's width do not fit across "
         "the "
         "shelf"},
        {[](Json& s, Json&) { s[Pointer("/shelves/placed/0/kind")] = "Vegie_Shelf"; },
         "store.json: shelves.placed[0].kind: must be \"Small_Shelf\" or \"Large_Shelf\", found "
         "\"Vegie_Shelf\""},
        {[](Json& s, Json&) {
             s[Pointer("/shelves/placed/0/at")] = Json::array({-12, 0});
         },
         "store.json: shelves.placed[0].at: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        {[](Json& s, Json&) { s[Pointer("/shelves/stock/0/count")] = 11; },
         "store.json: shelves.stock[0].count: 11 is outside the range from 1 to 10"},
        {[](Json& s, Json&) { s[Pointer("/shelves/stock/0/product")] = 11; },
         "store.json: shelves.stock[0].product: 11 is outside the range from 1 to 10"},
        {[](Json& s, Json&) { s[Pointer("/shelves/stock/1/slot")] = 2; },
         "store.json: shelves.stock[1].slot: is stocked twice"},
        {[](Json& s, Json&) { s[Pointer("/deliveries/opening/0")] = 0; },
         "store.json: deliveries.opening[0]: 0 is outside the range from 1 to 10"},
        // The order desk's screen and its delivery points.
        {[](Json& s, Json&) { s[Pointer("/ordering/row")].erase("Plus"); },
         "store.json: ordering.row.Plus: is missing"},
        {[](Json& s, Json&) { s[Pointer("/ordering/deliveryPoints/1")] = Json::array({-12, 3}); },
         "store.json: ordering.deliveryPoints[1]: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        {[](Json& s, Json&) {
             s[Pointer("/furniture/counter/at")] = Json::array({6, 9});
         },
         "store.json: furniture.counter.at: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        {[](Json& s, Json&) { s[Pointer("/room/customization/borderColours")].erase(0); },
         "store.json: room.customization.borderColours: must hold one colour for each wall colour (5), found "
         "4"},
        // The room's looks: surfaces, lamps, the inside's light, the windows in the front wall.
        {[](Json& s, Json&) { s[Pointer("/room/floorSurface/texture")] = ""; },
         "store.json: room.floorSurface.texture: must not be empty"},
        {[](Json& s, Json&) { s[Pointer("/room/street/surface/tileSize")] = -1; },
         "store.json: room.street.surface.tileSize: -1 is outside the range from 0 to 20"},
        {[](Json& s, Json&) { s[Pointer("/room/street/houses/height")] = 0; },
         "store.json: room.street.houses.height: 0 is outside the range from 1 to 50"},
        {[](Json& s, Json&) { s[Pointer("/room/ceiling")].erase("surface"); },
         "store.json: room.ceiling.surface: is missing"},
        {[](Json& s, Json&) { s[Pointer("/room/lamps/columns")] = 0; },
         "store.json: room.lamps.columns: 0 is outside the range from 1 to 8"},
        {[](Json& s, Json&) { s[Pointer("/room/interior/sunlight")] = 2; },
         "store.json: room.interior.sunlight: 2 is outside the range from 0 to 1"},
        {[](Json& s, Json&) { s[Pointer("/room/windows/width")] = 9; },
         "store.json: room.windows.width: 9 is outside the range from 0.5 to 7"},
        {[](Json& s, Json&) { s[Pointer("/room/windows/head")] = 0.5; },
         "store.json: room.windows.head: 0.5 is outside the range from 1 to 3.1"},
        {[](Json& s, Json&) { s[Pointer("/catalogue/unit/packGloss")] = 3; },
         "store.json: catalogue.unit.packGloss: 3 is outside the range from 0 to 1"},
        {[](Json& s, Json&) { s[Pointer("/interaction/buttons")].erase("ItemPikBtn"); },
         "store.json: interaction.buttons.ItemPikBtn: is missing"},
        {[](Json& s, Json&) { s[Pointer("/nameBoard/text")] = ""; },
         "store.json: nameBoard.text: must not be empty"},
        {[](Json& s, Json&) { s[Pointer("/clock/light/dayToSunset")] = Json::array({Json::array({1, 1, 1})}); },
         "store.json: clock.light.dayToSunset: must hold 2 to 8 items, found 1"},
        {[](Json& s, Json&) { s[Pointer("/sign/at/2")] = 7.5; },
         "store.json: sign.at: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        {[](Json& s, Json&) { s[Pointer("/doors/turnSeconds")] = 0; },
         "store.json: doors.turnSeconds: 0 is outside the range from 0.05 to 10"},
        {[](Json& s, Json&) { s[Pointer("/checkout/notes/colours")].erase(4); },
         "store.json: checkout.notes.colours: must hold 5 items, found 4"},
        {[](Json& s, Json&) { s[Pointer("/checkout/cash")].erase("Note20"); },
         "store.json: checkout.cash.Note20: is missing"},
        {[](Json& s, Json&) { s[Pointer("/checkout/checkPoint/at")] = Json::array({11, 4}); },
         "store.json: checkout.checkPoint.at: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        {[](Json& s, Json&) { s[Pointer("/pricePanel/step")] = 0; },
         "store.json: pricePanel.step: 0 is outside the range from 1 to 100"},
        {[](Json& s, Json&) { s[Pointer("/pricePanel/panel/widgets")].erase("Handle"); },
         "store.json: pricePanel.panel.widgets.Handle: is missing"},
        // Both sides of the battle have as many cards.
        {[](Json& s, Json&) { s[Pointer("/battle/computerCards")].erase(0); },
         "store.json: battle.computerCards: must hold 3 items, found 2"},
        {[](Json& s, Json&) { s[Pointer("/battle/at")] = Json::array({12, 0}); },
         "store.json: battle.at: must lie in the shop: x from -10 to 10 and z from -7 to 7"},
        // The layout the characters rely on.
        {[](Json& s, Json&) { s[Pointer("/customers/triggerSize")] = 0.4; },
         "store.json: customers.triggerSize: the exit triggers must reach farther than a standing customer's "
         "reach (0.2), so a leaving customer touches them before it stops"},
        {[](Json& s, Json&) { s[Pointer("/customers/queue/places/2")] = Json::array({4.9, 3.0}); },
         "store.json: customers.queue.places[2]: within two agents' width of place 1"},
        {[](Json& s, Json&) { s[Pointer("/customers/currentCheckOut")] = Json::array({4.9, 3.4}); },
         "store.json: customers.currentCheckOut: within a standing customer's reach (0.2) of queue place 1"},
        {[](Json& s, Json&) { s[Pointer("/customers/crowd/LB")] = Json::array({-14.2, 5.8}); },
         "store.json: customers.crowd: a walker's path passes within reach of \"Enter\""},
        {[](Json& s, Json&) { s[Pointer("/customers/spawner/spawnCounter")] = 6; },
         "store.json: customers.spawner.spawnCounter: more customers than the queue has places"},
        {[](Json& s, Json&) { s[Pointer("/customers/checkOutPos")].erase(4); },
         "store.json: customers.checkOutPos: must hold 5 to 20 items, found 4"},
        {[](Json& s, Json&) { s[Pointer("/cards/pictures/5")] = s[Pointer("/cards/pictures/2")]; },
         "store.json: cards.pictures[5]: is already in the list"},
        {[](Json& s, Json&) { s[Pointer("/cards/perPack")] = 0; },
         "store.json: cards.perPack: 0 is outside the range from 1 to 10"},
        {[](Json& s, Json&) { s[Pointer("/cards/book/widgets")].erase("CounterTxt"); },
         "store.json: cards.book.widgets.CounterTxt: is missing"},
        {[](Json& s, Json&) { s[Pointer("/characters/looks/1/height")] = 4; },
         "store.json: characters.looks[1].height: 4 is outside the range from 1.2 to 2.2"},
        {[](Json& s, Json&) { s[Pointer("/characters/looks")] = Json::array(); },
         "store.json: characters.looks: must hold 1 to 16 items, found 0"},
        {[](Json& s, Json&) { s[Pointer("/daySummary/panel/widgets")].erase("BestHourTxt"); },
         "store.json: daySummary.panel.widgets.BestHourTxt: is missing"},
        {[](Json& s, Json&) { s[Pointer("/daySummary/panel/widgets/Chart/size")] = Json::array({200, 130}); },
         "store.json: daySummary.barGap: leaves the chart's bars less than a unit wide"},
        // The tutorial has an arrow point for each of its seven steps, and its viewpoints stand in the shop.
        {[](Json& s, Json&) { s[Pointer("/tutorial/arrows")].erase(6); },
         "store.json: tutorial.arrows: must hold 7 items, found 6"},
        {[](Json& s, Json&) { s[Pointer("/tutorial/viewpoints/LookCheckOut/at")] = Json::array({3, 9}); },
         "store.json: tutorial.viewpoints.LookCheckOut.at: must lie in the shop: x from -10 to 10 and z from -7 "
         "to 7"},
        {[](Json& s, Json&) { s[Pointer("/tutorial/lookPanel/widgets")].erase("Button"); },
         "store.json: tutorial.lookPanel.widgets.Button: is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Json store = shipped(kStoreFile), scenes = shipped(kScenesFile);
        c.breakIt(store, scenes);
        try {
            readStoreContent(ContentReader::from(store, "store.json"),
                             ContentReader::from(scenes, "scenes.json"));
            ADD_FAILURE() << "the broken copy was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace cardgame
