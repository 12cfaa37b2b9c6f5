#include <gtest/gtest.h>

#include "PuzzleStage.h"
#include "platform/core/Assets.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/LevelStacks.h"
#include "puzzle/MoveHint.h"

namespace cardgame::testing {
namespace {

LevelTemplate shipped(bool cube, int number) {
    return loadLevelTemplate(levelFileFor(assetsDirectory(), std::string(cube ? "Levels_Cube" : "Levels") +
                                                                 "/Level " + std::to_string(number)));
}

struct HintedStage : PuzzleStage {
    Ref<MoveHint> hint;
    explicit HintedStage(const LevelTemplate& design, bool cube = false) : PuzzleStage(design, cube) {
        manager->level = level;
        hint = Ref<MoveHint>(manager->gameObject().addComponent<MoveHint>());
        world.frames(1);
    }
    bool won() const { return player().clearStackCount >= player().clearStack; }
    // Plays the hinted moves to the end; returns how many it took, or -1 when a hint was missing.
    int followHints(int limit = 200) {
        int moves = 0;
        while (!won() && moves < limit) {
            hint->hintFrom = -1;
            hint->ShowHint();
            if (hint->hintFrom < 0) return -1;
            move(hint->hintFrom, hint->hintTo);
            ++moves;
        }
        return moves;
    }
};

struct Sample {
    bool cube;
    int number;
};

class FollowingHints : public ::testing::TestWithParam<Sample> {};

TEST_P(FollowingHints, WinsTheShippedLevelInItsStoredMoveCount) {
    const LevelTemplate design = shipped(GetParam().cube, GetParam().number);
    ASSERT_TRUE(design.solverMoves.has_value());
    HintedStage stage(design, GetParam().cube);
    EXPECT_EQ(stage.followHints(), *design.solverMoves);
    EXPECT_TRUE(stage.won());
}

INSTANTIATE_TEST_SUITE_P(Levels, FollowingHints,
                         ::testing::Values(Sample{false, 1}, Sample{false, 7}, Sample{false, 24},
                                           Sample{false, 60}, Sample{true, 5}, Sample{true, 30}));

TEST(MoveHint, AfterAStrayMoveTheHintPlansFromTheNewPositionAndStillWins) {
    const LevelTemplate design = shipped(false, 24);
    HintedStage stage(design);
    SortPosition start = currentPosition(stage.player(), stage.stacks());
    // Any allowed move that is not the first of the shortest solution.
    const SortMove first = solveLevel(start).moves.front();
    SortMove stray{-1, -1};
    for (SortMove m : start.moves())
        if (!(m == first) && m.from != m.to) stray = m;
    ASSERT_GE(stray.from, 0);
    stage.move(stray.from, stray.to);
    SortPosition after = start;
    after.apply(stray);
    const size_t shortest = solveLevel(after).moves.size();
    EXPECT_EQ(stage.followHints(), static_cast<int>(shortest));
    EXPECT_TRUE(stage.won());
}

TEST(MoveHint, ShowsNothingWhileAPieceIsLifted) {
    HintedStage stage(PuzzleStage::design({{4, {0, 0, 0}}, {4, {0}}}));
    stage.tap(0);
    stage.settle();
    stage.hint->ShowHint();
    EXPECT_EQ(stage.hint->hintFrom, -1);
    stage.tap(0);
    stage.settle();
    stage.hint->ShowHint();
    EXPECT_GE(stage.hint->hintFrom, 0);
    EXPECT_NE(stage.hint->hintTo, stage.hint->hintFrom);
}

}  // namespace
}  // namespace cardgame::testing
