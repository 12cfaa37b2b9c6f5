/*
 * Runs solveLevel on a small solvable level, whose moves must be legal and win when replayed, and
 * on a blocked one.
 */
#include "puzzle/LevelSolver.h"

#include <gtest/gtest.h>

#include "puzzle/LevelGenerator.h"

namespace cardgame {
namespace {

TEST(LevelSolver, FindsTheShortestSolutionAndItReplays) {
    const LevelTemplate teaching = generateLevel(PuzzleSeries::Nuts, 2).level;
    const SortPosition start = SortPosition::from(teaching);
    const SolverResult result = solveLevel(start);
    ASSERT_TRUE(result.solved);
    EXPECT_EQ(result.moves.size(), 3u);

    SortPosition replay = start;
    for (const SortMove& m : result.moves) {
        ASSERT_TRUE(replay.allows(m));
        replay.apply(m);
    }
    EXPECT_TRUE(replay.won());
}

TEST(LevelSolver, ReportsADeadEnd) {
    // Two kinds crossed with no spare place: nothing can move.
    LevelTemplate stuck;
    stuck.nutsCount = 2;
    stuck.clearStack = 2;
    // Both stacks are full at capacity 2, so neither can take a piece. The search ends because no
    // positions are left, not because it hit a limit, hence gaveUp stays false.
    stuck.stacks = {{2, {0, 1}}, {2, {1, 0}}};
    const SolverResult result = solveLevel(SortPosition::from(stuck));
    EXPECT_FALSE(result.solved);
    EXPECT_FALSE(result.gaveUp);
}

}  // namespace
}  // namespace cardgame
