/*
 * Checks how a selector's text becomes an object of the scene. Text is first parsed into an
 * ObjectSelector, which ObjectQuery then resolves against the running world; an unresolved
 * selector throws a Failure whose message names likely candidates. The fixture loads the first
 * test scene afresh for each of its tests, so one test may add objects or clear references without
 * affecting another.
 */
#include "sim/ObjectQuery.h"

#include <gtest/gtest.h>

#include "TestScenes.h"
#include "sim/Failure.h"
#include "support/World.h"

namespace cardgame::sim {
namespace {

using testing::Counter;

class ObjectQueryTest : public ::testing::Test {
  protected:
    ObjectQueryTest() {
        // Registration has to come first, since loading by build index needs the scenes to be
        // known.
        testing::registerTestScenes(world.runtime());
        world->loadSceneNow(0);
    }

    ObjectSelector selector(const std::string& text) {
        std::string error;
        auto parsed = ObjectSelector::parse(Token{text, false, {}}, error);
        // Records a parse error without leaving the helper; the default selector returned below
        // lets the caller carry on.
        EXPECT_TRUE(parsed) << error;
        return parsed.value_or(ObjectSelector{});
    }
    // Turns success and failure alike into one string, so a table can hold the expected path or
    // message and a failing row does not end the loop.
    std::string resolve(const std::string& text) {
        try {
            return ObjectQuery(world.runtime()).resolve(selector(text)).path();
        } catch (const Failure& f) {
            return std::string("failure: ") + f.what();
        }
    }

    testing::World world;
};

TEST_F(ObjectQueryTest, FindsOneObjectByEveryForm) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Board", "Board"},
        {"Board/Slot#3", "Board/Slot"},
        {"Label", "Panel/Label"},  // inactive objects are found too
        {"Panel/Label", "Panel/Label"},
        {"@Counter", "Board"},
        {"@Counter.target", "Board/Slot"},
        {"@Counter.items[0]", "Board/Slot"},
        {"@Tile#2", "Board/Slot"},
        {"@Camera", "Body/Eye"},
    };
    for (const auto& [text, path] : cases) EXPECT_EQ(resolve(text), path) << text;

    // The K-th match is the K-th in scene order, whichever form found it.
    const auto& slots = world->findByName("Board")->transform().children();
    ObjectQuery query(world.runtime());
    // Compares addresses because all three slots share the path Board/Slot. A match number counts
    // from 1, so Slot#2 is slots[1], while a list entry counts from 0, so items[2] is slots[2].
    EXPECT_EQ(&query.resolve(selector("Slot#2")), slots[1]);
    EXPECT_EQ(&query.resolve(selector("@Tile#3")), slots[2]);
    EXPECT_EQ(&query.resolve(selector("@Counter.target")), slots[1]);
    EXPECT_EQ(&query.resolve(selector("@Counter.items[2]")), slots[2]);
}

TEST_F(ObjectQueryTest, FailsWithCandidates) {
    // Seven more slots make nine: the list stops at five.
    GameObject& board = *world->findByName("Board");
    // The scene's three slots and these six make nine, so the message lists five and reports "4
    // more". The new ones carry no Tile, which is why @Tile still matches only three.
    for (int i = 0; i < 6; ++i) world->createObject("Slot", &board);
    // Needed for the "refers to nothing (null)" row; the row with [0] on the same field fails on
    // its shape, whatever the field holds.
    world->findByName("Board")->getComponent<Counter>()->target = nullptr;

    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Slot",
         "Slot matches 9 objects; add #K: #1 Board/Slot, #2 Board/Slot, #3 Board/Slot, #4 Board/Slot, "
         "#5 Board/Slot (and 4 more)"},
        {"Slot#10", "Slot#10: only 9 match: #1 Board/Slot,"},
        {"Bord", "no object is named Bord; nearest: Board,"},
        {"er", "no object is named er; nearest: Speaker,"},  // a name containing it before a short one
        {"Board/Slat", "no object is at the path Board/Slat; nearest: Board/Slot"},
        {"@Countr", "no object carries Countr; nearest: @Counter"},
        {"@Counter.count", "@Counter.count is not a reference to an object (its value is 0)"},
        {"@Counter.bogus", "Counter has no registered field bogus; nearest:"},
        {"@Counter.target", "@Counter.target refers to nothing (null)"},
        {"@Counter.items", "@Counter.items is a list of 3; pick an entry with [K] from 0: Board/Slot"},
        {"@Counter.items[3]", "@Counter.items has 3 entries; [3] is past the end"},
        {"@Counter.target[0]", "@Counter.target is a single reference, not a list; drop the [0]"},
        {"@Tile", "@Tile matches 3 objects; add #K"},
    };
    for (const auto& [text, message] : cases) {
        const std::string found = resolve(text);
        // Searches for a part of the text, since several rows give only the start of a message
        // whose candidate list goes on.
        EXPECT_NE(found.find("failure: " + message), std::string::npos) << text << " -> " << found;
    }
}

TEST_F(ObjectQueryTest, ComponentLookupListsWhatTheObjectCarries) {
    GameObject& eye = *world->findByName("Eye");
    EXPECT_EQ(ObjectQuery::component(eye, "Watcher").typeInfo().name, "Watcher");
    try {
        // Expected to throw; FAIL() on the next line is reached only if it does not.
        ObjectQuery::component(eye, "Counter");
        FAIL() << "no Counter on Eye";
    } catch (const Failure& f) {
        EXPECT_STREQ(f.what(), "Body/Eye has no Counter component; it carries Camera, Watcher");
    }
}

TEST(ObjectSelector, ParsesEachForm) {
    std::string error;
    // The two numbers are independent: [3] picks an entry of the field's list, and #2 picks among
    // the matches.
    auto s = ObjectSelector::parse(Token{"@Tutorial.TutorialArrow[3]#2", false, {}}, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->kind, ObjectSelector::Kind::TypeField);
    EXPECT_EQ(s->name, "Tutorial");
    EXPECT_EQ(s->field, "TutorialArrow");
    EXPECT_EQ(s->entry, 3);
    EXPECT_EQ(s->match, 2);

    // A quoted name has spaces and is never an @ form; its #K follows the quote.
    s = ObjectSelector::parse(Token{"@Main Camera", true, "#2"}, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->kind, ObjectSelector::Kind::Name);
    EXPECT_EQ(s->name, "@Main Camera");
    EXPECT_EQ(s->match, 2);
    // The stored text puts the quotes back, so an error message can show the selector as it was
    // written.
    EXPECT_EQ(s->text, "\"@Main Camera\"#2");
    // After a closing quote a match number is accepted, but the suffix "x" is not one.
    EXPECT_FALSE(ObjectSelector::parse(Token{"Main Camera", true, "x"}, error));
}

}  // namespace
}  // namespace cardgame::sim
