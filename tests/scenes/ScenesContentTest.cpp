#include <gtest/gtest.h>

#include <functional>

#include "scenes/LaunchContent.h"
#include "scenes/MenuContent.h"

namespace cardgame {
namespace {

using Json = ContentNode::Json;
using Pointer = Json::json_pointer;

TEST(ScenesContent, TheShippedFileLoadsForTheLaunchAndTheMenu) {
    const LaunchContent launch = loadLaunchContent();
    EXPECT_EQ(launch.splashSeconds, 3);
    EXPECT_EQ(launch.consent.widgets["AcceptButton"].text, "Accept");
    const MenuContent menu = loadMenuContent();
    EXPECT_EQ(menu.main.widgets["CardSortButton"].text, "Card Sort");
    EXPECT_EQ(menu.links.privacyPolicy, launch.links.privacyPolicy);
    EXPECT_EQ(loadSceneLinks().rateUs, menu.links.rateUs);
}

// Copies of the shipped file with one fault each, read as the launch screen and the menu read it.
TEST(ScenesContent, EachBrokenCopyIsRefusedWithItsPlace) {
    struct Case {
        std::function<void(Json&)> breakIt;
        const char* message;
    };
    const Case cases[] = {
        {[](Json& j) { j[Pointer("/launch/splashSeconds")] = "soon"; },
         "scenes.json: launch.splashSeconds: must be a number from 0.5 to 30, found \"soon\""},
        {[](Json& j) { j[Pointer("/launch/splashSeconds")] = 0; },
         "scenes.json: launch.splashSeconds: 0 is outside the range from 0.5 to 30"},
        {[](Json& j) {
             j[Pointer("/menu/canvas")] = Json::array({19, 10});
         },
         "scenes.json: menu.canvas: must be two sizes from 100 to 8000 (width, height)"},
        {[](Json& j) {
             Json& widgets = j[Pointer("/menu/settings/widgets")];
             widgets["CloseButon"] = widgets["CloseButton"];
             widgets.erase("CloseButton");
         },
         "scenes.json: menu.settings.widgets.CloseButon: is not a key this place can hold"},
        {[](Json& j) { j["store"] = Json::object(); },
         "scenes.json: store: is not a key this place can hold"},
        {[](Json& j) { j.erase("menu"); }, "scenes.json: menu: is missing"},
        {[](Json& j) {
             j[Pointer("/launch/consent/widgets/Body/size")] = Json::array({-1, 260});
         },
         "scenes.json: launch.consent.widgets.Body.size: must not be negative"},
        {[](Json& j) { j[Pointer("/links/privacyPolicy")] = 7; },
         "scenes.json: links.privacyPolicy: must be a text, found 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Json scenes = ContentReader::asset(kScenesFile).json();
        c.breakIt(scenes);
        const ContentNode file = ContentReader::from(scenes, "scenes.json");
        try {
            readLaunchContent(file);
            readMenuContent(file);
            ADD_FAILURE() << "the broken copy was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
    }
}

}  // namespace
}  // namespace cardgame
