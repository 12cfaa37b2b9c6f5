#include "scenes/WidgetSpec.h"

#include <gtest/gtest.h>

namespace cardgame {
namespace {

WidgetSpec spec(const std::string& text) {
    return readWidgetSpec(ContentReader::parse(text, "hud.json"));
}

TEST(WidgetSpec, ReadsPlaceAndLookWithDefaults) {
    const WidgetSpec a = spec(R"({"anchor": "topRight", "at": [-30, -150], "size": [200, 80],
                                  "colour": [0.35, 0.35, 0.45], "text": "Home", "font": 30, "align": "middleLeft"})");
    EXPECT_EQ(a.anchor, Vec2(1, 1));
    EXPECT_EQ(a.position, Vec2(-30, -150));
    EXPECT_EQ(a.size, Vec2(200, 80));
    EXPECT_EQ(a.colour, Vec4(0.35f, 0.35f, 0.45f, 1));
    EXPECT_EQ(a.text, "Home");
    EXPECT_EQ(a.fontSize, 30);
    EXPECT_EQ(a.align, TextAlign::MiddleLeft);
    const WidgetSpec b = spec(R"({"anchor": [0.75, 0.5], "size": [960, 1080]})");
    EXPECT_EQ(b.anchor, Vec2(0.75f, 0.5f));
    EXPECT_EQ(b.position, Vec2(0, 0));
    EXPECT_EQ(b.align, TextAlign::MiddleCenter);
}

TEST(WidgetSpec, NamesWhatIsWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"at": [1, 2]})", "hud.json: size: is missing"},
        {R"({"size": [1, 2], "anchor": "middle"})",
         "hud.json: anchor: \"middle\" is not an anchor (centre, top, bottom, left, right, topLeft, "
         "topRight, "
         "bottomLeft, bottomRight, or two fractions [x, y])"},
        {R"({"size": [1, 2], "anchor": [2, 0]})", "hud.json: anchor: must be two fractions from 0 to 1"},
        {R"({"size": [1, 2], "colour": [1, 1, 2]})",
         "hud.json: colour: must be a colour: three or four numbers from 0 to 1 (red, green, blue, alpha), "
         "found "
         "[1,1,2]"},
        {R"({"size": [1, 2], "postion": [0, 0]})", "hud.json: postion: is not a key this place can hold"},
    };
    for (const auto& [text, message] : cases) {
        try {
            spec(text);
            ADD_FAILURE() << text << " was read";
        } catch (const ContentError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

}  // namespace
}  // namespace cardgame
