#include "store/StoreSnapshot.h"

#include <gtest/gtest.h>

namespace cardgame::testing {
namespace {

TEST(StoreSnapshot, ReadsBackWhatItWrote) {
    StoreSnapshot s;
    s.shelves.push_back({"Small_Shelf 3",
                         "Small_Shelf",
                         {1.5f, 0.03f, -2.25f},
                         math::fromEuler({0, 135, 0}),
                         {{4, 6}, {0, 0}, {1, 8}}});
    s.boxes.push_back({"Box 2",
                       2,
                       5,
                       StoreSnapshot::Lies::Thrown,
                       {0.1f, 0.2f, 0.3f},
                       math::fromEuler({10, 20, 30}),
                       true,
                       true,
                       41.25f});
    s.prices = {{1, 9}, {3, 15}};
    s.name = "Corner \"Cards\"";
    s.cards = {"card 3", "card 17"};
    std::string problem;
    const auto back = StoreSnapshot::fromText(s.toText(), problem);
    ASSERT_TRUE(back) << problem;
    EXPECT_EQ(*back, s);
}

TEST(StoreSnapshot, TextOfAnotherShapeNamesThePlace) {
    const std::string valid = StoreSnapshot{}.toText();
    const struct {
        std::string text;
        const char* says;
    } cases[] = {
        {"not json", "store snapshot"},
        {"{\"version\": 2, \"shelves\": [], \"boxes\": [], \"prices\": [], \"name\": \"\", \"cards\": []}",
         "version"},
        {valid.substr(0, valid.size() - 1) + ", \"extra\": 1}", "extra"},
        {"{\"version\": 1, \"shelves\": [{\"name\": \"a\", \"kind\": \"b\", \"at\": [0, 0, 0], \"turn\": [0, "
         "0, 0, "
         "0], \"slots\": []}], \"boxes\": [], \"prices\": [], \"name\": \"\", \"cards\": []}",
         "turn"},
        {"{\"version\": 1, \"shelves\": [], \"boxes\": [], \"prices\": [{\"product\": -1, \"price\": 3}], "
         "\"name\": \"\", \"cards\": []}",
         "product"},
    };
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_FALSE(StoreSnapshot::fromText(c.text, problem)) << c.text;
        EXPECT_NE(problem.find(c.says), std::string::npos) << problem;
    }
}

}  // namespace
}  // namespace cardgame::testing
