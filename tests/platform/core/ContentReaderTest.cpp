#include "platform/core/ContentReader.h"

#include <functional>

#include <gtest/gtest.h>

namespace cardgame {
namespace {

const char* kDoc = R"({
  "hud": { "cash": { "size": [360, 80], "colour": [0.1, 0.2, 0.3], "font": 40, "label": "Cash" } },
  "room": { "width": 20, "start": [0, 0, -3], "open": true },
  "points": [ [1, 2, 3], [4, 5] ]
})";

ContentNode doc() {
    return ContentReader::parse(kDoc, "store.json");
}

std::string messageOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& e) {
        return e.what();
    }
    return "(no error)";
}

TEST(ContentReader, ReadsTypedValuesWithDefaults) {
    const ContentNode root = doc();
    const ContentNode cash = root["hud"]["cash"];
    EXPECT_EQ(cash.vec2("size"), Vec2(360, 80));
    EXPECT_EQ(cash.colour("colour"), Vec4(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(cash.integer("font", 8, 200), 40);
    EXPECT_EQ(cash.text("label"), "Cash");
    EXPECT_EQ(root["room"].vec3("start"), Vec3(0, 0, -3));
    EXPECT_EQ(root["room"].vec3("start", -3, 0), Vec3(0, 0, -3));
    EXPECT_EQ(cash.vec2("size", 80, 360), Vec2(360, 80));
    EXPECT_TRUE(root["room"].flag("open"));
    EXPECT_FLOAT_EQ(root["room"].real("height", 1, 10, 3.2f), 3.2f);
    EXPECT_EQ(root.list("points", 2, 2)[0].asVec3(), Vec3(1, 2, 3));
    EXPECT_EQ(root.keys(), (std::vector<std::string>{"hud", "room", "points"}));
}

TEST(ContentReader, EveryBadValueNamesTheFileThePlaceAndWhatIsWrong) {
    const ContentNode root = doc();
    const struct {
        std::function<void()> read;
        std::string message;
    } cases[] = {
        {[&] { (void)root["room"].real("width", 30, 100); },
         "store.json: room.width: 20 is outside the range from 30 to 100"},
        {[&] { (void)root["room"].real("depth", 1, 10); }, "store.json: room.depth: is missing"},
        {[&] { (void)root["hud"]["cash"].integer("label", 0, 9); },
         "store.json: hud.cash.label: must be a whole number from 0 to 9, found \"Cash\""},
        {[&] { (void)root.list("points", 0, 5)[1].asVec3(); },
         "store.json: points[1]: must be a list of three numbers, found [4,5]"},
        {[&] { (void)root["room"].vec3("start", -2, 2); },
         "store.json: room.start: must be a list of three numbers from -2 to 2, found [0,0,-3]"},
        {[&] { (void)root["hud"]["cash"].vec2("size", 0, 100); },
         "store.json: hud.cash.size: must be a list of two numbers from 0 to 100, found [360,80]"},
        {[&] { (void)root["points"][1].asVec3(0, 9); },
         "store.json: points[1]: must be a list of three numbers from 0 to 9, found [4,5]"},
        {[&] { (void)root["points"][7]; }, "store.json: points[7]: is missing (the list has 2 items)"},
        {[&] { (void)root.list("points", 3); }, "store.json: points: must hold at least 3 items, found 2"},
        {[&] { (void)root["room"].text("width"); }, "store.json: room.width: must be a text, found 20"},
        {[&] { (void)root["room"].link("open"); }, "store.json: room.open: must be a text, found true"},
        {[&] {
             root["room"].allow({"width", "start"});
         },
         "store.json: room.open: is not a key this place can hold"},
        {[&] { (void)root["hud"]["cash"].colour("size"); },
         "store.json: hud.cash.size: must be a colour: three or four numbers from 0 to 1 (red, green, blue, "
         "alpha), found [360,80]"},
        {[&] { (void)root.object("points"); },
         "store.json: points: must be an object, found [[1,2,3],[4,5]]"},
        {[&] { root["hud"].fail("two lists differ"); }, "store.json: hud: two lists differ"},
    };
    for (const auto& c : cases) EXPECT_EQ(messageOf(c.read), c.message);
}

TEST(ContentReader, BrokenOrMissingFilesAreNamed) {
    EXPECT_EQ(messageOf([] { ContentReader::parse("{\n  \"a\": 1,\n  \"b\": }", "x.json"); }),
              "x.json: line 3, column 8: is not valid JSON");
    EXPECT_EQ(messageOf([] { ContentReader::load("/nonexistent/cardgame/y.json"); }),
              "/nonexistent/cardgame/y.json: file: cannot be opened");
    EXPECT_EQ(messageOf([] { ContentReader::parse("{\n  \"a\": 1e999\n}", "h.json"); }),
              "h.json: line 2, column 8: the number 1e999 is too large to read");
    // Whole numbers beyond the int range do not wrap into it.
    EXPECT_EQ(
        messageOf([] { (void)ContentReader::parse(R"({"k": 4294967296})", "k.json").integer("k", 0, 63); }),
        "k.json: k: 4294967296 is outside the range from 0 to 63");
    EXPECT_EQ(messageOf([] { (void)ContentReader::parse(R"({"k": 1e30})", "k.json").integer("k", 0, 63); }),
              "k.json: k: must be a whole number from 0 to 63, found 1e+30");
    // A node keeps its document alive after the reader's value is gone.
    ContentNode kept = ContentReader::parse(R"({"a": {"b": 2}})", "z.json")["a"];
    EXPECT_EQ(kept.integer("b", 0, 5), 2);
}

}  // namespace
}  // namespace cardgame
