#include <gtest/gtest.h>

#include <algorithm>

#include "cards/PackWorld.h"

namespace cardgame {
namespace {

using testing::PackWorld;

constexpr double kAppear = 0.5;  // a little longer than a card takes to appear

TEST(CardPanel, EachTapRevealsTheNextCardThenAllThenClosesFourSecondsLater) {
    PackWorld w;
    w.open();
    EXPECT_EQ(w.shown(), "00000");
    EXPECT_FALSE(w.panel->tabToOpen);
    w.world.run(2.05);
    EXPECT_TRUE(w.panel->Cardback->activeSelf());
    EXPECT_TRUE(w.panel->tabOb->activeSelf());
    EXPECT_FALSE(w.panel->EnergyParticles->activeSelf());
    for (const char* expected : {"10000", "01000", "00100", "00010", "00001"}) {
        w.tap();
        EXPECT_EQ(w.shown(), expected);
        EXPECT_FALSE(w.panel->tabOb->activeSelf());
        w.world.run(kAppear);
        EXPECT_TRUE(w.panel->tabToOpen) << expected;
    }
    w.tap();  // the sixth: all five together
    EXPECT_EQ(w.shown(), "11111");
    EXPECT_FALSE(w.panel->Cardback->activeSelf());
    w.world.run(1.0);
    EXPECT_TRUE(w.panel->holderAnim->enabled());
    w.world.run(2.9);
    EXPECT_TRUE(w.panelOpen());
    w.world.run(0.15);
    EXPECT_FALSE(w.panelOpen());
}

// When a tap comes, and what the panel shows afterwards: it is not acted on, then or later.
TEST(CardPanel, TapsWhileThePackOpensOrACardAppearsOrAllShowDoNothing) {
    struct Case {
        const char* when;
        int revealsBefore;   // taps that count before the ignored one
        double waitBefore;   // after those, before the ignored tap
        std::string shownAfter;
    };
    const Case cases[] = {
        {"the pack opening", 0, 0, "00000"},
        {"card 1 appearing", 1, 0, "10000"},
        {"card 3 appearing", 3, 0, "00100"},
        {"all five shown", 6, 0.2, "11111"},
        {"all five shown, cards appeared", 6, 0.7, "11111"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        PackWorld w;
        w.open();
        if (c.revealsBefore == 0) {
            w.world.run(1.0);
        } else {
            w.world.run(2.05);
            for (int i = 0; i < c.revealsBefore; ++i) {
                w.tap();
                if (i + 1 < c.revealsBefore) w.world.run(kAppear);
            }
        }
        w.world.run(c.waitBefore);
        const int counter = w.panel->counter;
        w.tap();
        EXPECT_EQ(w.shown(), c.shownAfter);
        EXPECT_EQ(w.panel->counter, counter);
        // Nothing was saved up: once the card has appeared the panel only waits for a new tap.
        w.world.run(kAppear);
        EXPECT_EQ(w.shown(), c.shownAfter);
        if (c.revealsBefore == 6) {
            EXPECT_FALSE(w.panel->tabToOpen);
        }
    }
}

TEST(CardPanel, EveryDrawnPictureGoesIntoTheBookOnceInDrawOrder) {
    PackWorld w(5, {"card face A", "card face B"});  // five cards from two pictures: repeats for sure
    w.open();
    const std::vector<Sprite> drawn = w.panel->drawn();
    std::vector<Sprite> firsts;
    for (const Sprite& s : drawn)
        if (std::find(firsts.begin(), firsts.end(), s) == firsts.end()) firsts.push_back(s);
    EXPECT_EQ(w.book->CollectCards, firsts);
    for (const Sprite& s : drawn) EXPECT_TRUE(s == "card face A" || s == "card face B");
}

TEST(CardPanel, AnotherPackStartsOverFromTheClosedPack) {
    PackWorld w(3);
    w.open();
    w.world.run(2.05);
    for (int i = 0; i < 4; ++i) {
        w.tap();
        w.world.run(kAppear);
    }
    w.world.run(4.1);
    ASSERT_FALSE(w.panelOpen());
    w.open();
    EXPECT_EQ(w.panel->counter, 0);
    EXPECT_EQ(w.shown(), "000");
    EXPECT_FALSE(w.panel->holderAnim->enabled());
    EXPECT_FALSE(w.panel->Cardback->activeSelf());
    EXPECT_FALSE(w.panel->tabToOpen);
    for (GameObject* card : w.cards)
        EXPECT_EQ(card->getComponent<RectTransform>()->anchoredPosition, Vec2(0));
    w.world.run(2.05);
    w.tap();
    EXPECT_EQ(w.shown(), "100");
}

// The panel closed from outside mid-opening (the scene going) leaves nothing pending to fire later.
TEST(CardPanel, ClosedMidOpeningNothingFiresLater) {
    PackWorld w;
    w.open();
    w.world.run(1.0);
    w.panel->gameObject().setActive(false);
    w.world.run(3.0);
    EXPECT_FALSE(w.panel->Cardback->activeSelf());
    EXPECT_FALSE(w.panel->tabToOpen);
}

}  // namespace
}  // namespace cardgame
