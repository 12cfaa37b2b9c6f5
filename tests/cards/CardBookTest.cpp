#include <gtest/gtest.h>

#include "cards/PackWorld.h"

namespace cardgame {
namespace {

using testing::PackWorld;

TEST(CardBook, KeepsEachPictureOnceInTheOrderFirstAdded) {
    PackWorld w;
    w.book->CollectCards = {"start"};
    for (const char* s : {"b", "a", "b", "start", "c", "a"}) w.book->AddCard(s);
    EXPECT_EQ(w.book->CollectCards, (std::vector<Sprite>{"start", "b", "a", "c"}));
}

TEST(CardBook, EachOpeningFillsTheSlotsInOrderAndLeavesTheRest) {
    PackWorld w(5, PackWorld::names(24), 1);  // three slots in all, one a page
    w.book->AddCard("x");
    w.book->gameObject().setActive(true);
    EXPECT_EQ(w.book->Cards[0]->getComponent<Image>()->sprite, "x");
    EXPECT_TRUE(w.book->Cards[0]->activeSelf());
    EXPECT_FALSE(w.book->Cards[1]->activeSelf());
    w.book->gameObject().setActive(false);
    for (const char* s : {"y", "z", "beyond the slots"}) w.book->AddCard(s);
    w.book->gameObject().setActive(true);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(w.book->Cards[i]->getComponent<Image>()->sprite, w.book->CollectCards[i]);
        EXPECT_TRUE(w.book->Cards[i]->activeSelf());
    }
}

TEST(CardBook, PagesWrapRoundBothWaysAndTheCounterReadsOutOfThree) {
    struct Step {
        int p;
        int page;
        const char* counter;
    };
    const Step steps[] = {{1, 1, "2/3"}, {5, 2, "3/3"}, {1, 0, "1/3"}, {0, 2, "3/3"},
                          {-3, 1, "2/3"}, {0, 0, "1/3"}, {-1, 2, "3/3"}};
    PackWorld w;
    w.book->gameObject().setActive(true);
    for (const Step& s : steps) {
        w.book->ChangePage(s.p);
        EXPECT_EQ(w.book->pagecount, s.page);
        EXPECT_EQ(w.book->CounterTxt->text, s.counter);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(w.book->Pages[static_cast<size_t>(i)]->activeSelf(), i == s.page) << s.p << " " << i;
    }
}

}  // namespace
}  // namespace cardgame
