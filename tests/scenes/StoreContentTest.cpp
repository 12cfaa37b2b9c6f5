#include "scenes/store/StoreContent.h"

#include <gtest/gtest.h>

#include <functional>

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
