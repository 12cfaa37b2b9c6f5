/*
 * Checks the sorting rules on plain stack data, with no world or scene running. The move cases
 * build a position from stacks written bottom to top, ask allows() about a {from, to} pair of
 * stack indices, and use apply() to make the move before reading back pieces or completion.
 */
#include "puzzle/SortPosition.h"

#include <gtest/gtest.h>

namespace cardgame {
namespace {

constexpr int A = 0, B = 1;

SortPosition position(std::vector<SortStack> stacks, int nutsCount = 4, int clearStack = 2) {
    SortPosition p;
    p.stacks = std::move(stacks);
    p.nutsCount = nutsCount;
    p.clearStack = clearStack;
    return p;
}

TEST(SortPosition, FollowersAreTheUnbrokenRunBeneathTheTopPiece) {
    struct Case {
        std::vector<int> source;
        int run;
    };
    // The run is counted from the top, the last entry, and includes the top piece: {A, A, B, A}
    // gives 1 because B cuts off the lower two.
    const Case cases[] = {{{A, A, A, B}, 1}, {{A, A, B, A}, 1}, {{B, A, A, A}, 3}, {{A}, 1}, {{}, 0}};
    for (const auto& c : cases) EXPECT_EQ((SortStack{4, PieceList(c.source), false}.topRun()), c.run);
}

TEST(SortPosition, MovesAsManyFollowersAsTheDestinationHasRoom) {
    struct Case {
        const char* what;
        std::vector<int> source, destination;
        int moved;
        std::vector<int> sourceAfter;
    };
    const Case cases[] = {
        {"room for P and two followers", {B, A, A, A, A}, {A}, 3, {B, A}},
        {"destination one short of full: only P", {B, A, A}, {A, A, A}, 1, {B, A}},
        {"empty destination takes the whole run", {B, A, A}, {}, 2, {B}},
    };
    for (const auto& c : cases) {
        // The source holds up to 5 because the first case fills it with five pieces. There the run
        // is 4 but the destination has room for 4 - 1 = 3, so one A stays on the B.
        SortPosition p = position({{5, PieceList(c.source), false}, {4, PieceList(c.destination), false}});
        ASSERT_TRUE(p.allows({0, 1})) << c.what;
        EXPECT_EQ(p.apply({0, 1}), c.moved) << c.what;
        EXPECT_EQ(p.stacks[0].pieces.toVector(), c.sourceAfter) << c.what;
    }
}

TEST(SortPosition, RefusedDrops) {
    struct Case {
        const char* what;
        SortStack from, to;
    };
    // The two complete cases have room and no clash of kinds, so only the complete flag can refuse
    // them.
    const Case cases[] = {
        {"full destination", {4, {A}, false}, {4, {A, A, A, A}, false}},
        {"other kind on top", {4, {A}, false}, {4, {B}, false}},
        {"complete destination", {4, {A}, false}, {4, {A, A, A}, true}},
        {"complete source", {4, {A, A, A, A}, true}, {4, {}, false}},
        {"empty source", {4, {}, false}, {4, {}, false}},
    };
    for (const auto& c : cases) EXPECT_FALSE(position({c.from, c.to}).allows({0, 1})) << c.what;
}

TEST(SortPosition, CompletionCountsTheBottomKindWhereverItLies) {
    // Capacity above the set size: a set completes even with another piece on it.
    SortPosition p = position({{5, {A, A, B, A}, false}, {4, {A}, false}}, 4, 1);
    // The lone A makes four A's around the B, which reaches nutsCount 4; clearStack 1 makes this
    // one set enough to win.
    p.apply({1, 0});
    EXPECT_TRUE(p.stacks[0].complete);
    EXPECT_TRUE(p.won());
    // A set nothing lands on completes when it is lifted and put back.
    SortPosition q = position({{4, {A, A, A, A}, false}, {4, {}, false}}, 4, 1);
    // Source and destination are the same stack here, so being full must not refuse the drop.
    EXPECT_TRUE(q.allows({0, 0}));
    q.apply({0, 0});
    EXPECT_EQ(q.completed, 1);
    EXPECT_FALSE(q.allows({0, 0})) << "a complete stack takes no more taps";
}

TEST(SortPosition, CanonicalKeyIgnoresStackOrder) {
    SortPosition a = position({{4, {A, B}, false}, {4, {B}, false}});
    SortPosition b = position({{4, {B}, false}, {4, {A, B}, false}});
    // Same pieces as a, but the first stack is turned over: order inside a stack still counts.
    SortPosition c = position({{4, {B, A}, false}, {4, {B}, false}});
    EXPECT_EQ(a.canonicalKey(), b.canonicalKey());
    EXPECT_NE(a.canonicalKey(), c.canonicalKey());
}

}  // namespace
}  // namespace cardgame
