#include "scenes/puzzle/PuzzleContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "platform/core/Assets.h"

namespace cardgame {
namespace {

using Json = ContentNode::Json;

Json shipped() {
    std::ifstream in(assetsDirectory() / "puzzle.json");
    return Json::parse(in);
}

TEST(PuzzleContent, TheShippedFileLoads) {
    const PuzzleContent content = loadPuzzleContent();
    EXPECT_EQ(content.referenceResolution, Vec2(1080, 1920));
    EXPECT_EQ(content.startPanel.title.text, "CARD SORT") << "the mode has one name in every series";
    EXPECT_EQ(content.nuts.subtitle, "Nuts & Bolts");
    EXPECT_EQ(content.cube.backdrops.size(), 2u);
    ASSERT_EQ(content.gauge.zones.size(), 4u);
    EXPECT_EQ(content.gauge.zones[3].tag, "5X");
    EXPECT_EQ(content.coins.count, 10);
    EXPECT_EQ(content.bonus.claim.position, Vec2(0, -250));
    EXPECT_EQ(content.settings.close.text, "Close");
    EXPECT_EQ(content.modeSelection.cube.text, "Wooden Cubes");
}

TEST(PuzzleContent, ABrokenCopyNamesTheFileThePlaceAndWhatIsWrong) {
    const struct {
        const char* what;
        std::function<void(Json&)> spoil;
        std::string message;
    } cases[] = {
        {"wrong type", [](Json& j) { j["gauge"]["swing"]["seconds"] = "slow"; },
         "puzzle.json: gauge.swing.seconds: must be a number from 0.1 to 60, found \"slow\""},
        {"out of range", [](Json& j) { j["gauge"]["zones"][1]["angle"] = 200; },
         "puzzle.json: gauge.zones[1].angle: 200 is outside the range from 0 to 180"},
        {"a vector out of range", [](Json& j) { j["stage"]["backdrop"]["scale"][1] = 0; },
         "puzzle.json: stage.backdrop.scale: must be a list of three numbers from 0.01 to 1000, found "
         "[80,0,120]"},
        {"misspelt key", [](Json& j) { j["inGame"]["home"]["colur"] = j["inGame"]["home"]["colour"]; },
         "puzzle.json: inGame.home.colur: is not a key this place can hold"},
        {"misspelt section", [](Json& j) { j["setings"] = Json::object(); },
         "puzzle.json: setings: is not a key this place can hold"},
        {"missing section", [](Json& j) { j.erase("coins"); }, "puzzle.json: coins: is missing"},
        {"section of the wrong kind", [](Json& j) { j["loading"] = Json::array(); },
         "puzzle.json: loading: must be an object, found []"},
        {"unknown zone", [](Json& j) { j["gauge"]["zones"][0]["tag"] = "6X"; },
         "puzzle.json: gauge.zones[0].tag: \"6X\" is not a zone's tag (2X, 3X, 4X or 5X)"},
        {"a zone twice", [](Json& j) { j["gauge"]["zones"][2]["tag"] = "2X"; },
         "puzzle.json: gauge.zones[2].tag: \"2X\" is the tag of an earlier zone too"},
        {"one picture for on and off", [](Json& j) { j["settings"]["sprites"]["off"] = "switch on"; },
         "puzzle.json: settings.sprites.off: must differ from on: a switch tells on from off by its picture"},
        {"a text the series gives", [](Json& j) { j["startPanel"]["subtitle"]["text"] = "SORT"; },
         "puzzle.json: startPanel.subtitle.text: the subtitle is the series' (series.nuts.subtitle, "
         "series.cube.subtitle)"},
        {"a title without its text", [](Json& j) { j["startPanel"]["title"].erase("text"); },
         "puzzle.json: startPanel.title.text: is missing"},
        {"a switch without its name", [](Json& j) { j["settings"]["vibration"]["label"].erase("text"); },
         "puzzle.json: settings.vibration.label.text: is missing"},
        {"a switch's picture set by hand",
         [](Json& j) { j["settings"]["sound"]["state"]["sprite"] = "switch on"; },
         "puzzle.json: settings.sound.state.sprite: a switch shows the pictures of \"sprites\""},
        {"no titles", [](Json& j) { j["winSequence"]["titles"] = Json::array(); },
         "puzzle.json: winSequence.titles: must hold 1 to 20 items, found 0"},
        {"a bad colour in a list",
         [](Json& j) {
             j["confetti"]["colours"][2] = {1, 2, 0};
         },
         "puzzle.json: confetti.colours[2]: must be a colour: three or four numbers from 0 to 1 (red, "
         "green, blue, alpha), found [1,2,0]"},
    };
    for (const auto& c : cases) {
        Json j = shipped();
        c.spoil(j);
        try {
            readPuzzleContent(ContentReader::parse(j.dump(), "puzzle.json"));
            ADD_FAILURE() << c.what << " was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.what;
        }
    }
}

}  // namespace
}  // namespace cardgame
