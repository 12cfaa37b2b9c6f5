/*
 * Checks that generated levels repeat for the same series and number, come with a solution and do
 * not begin with a finished stack.
 */
#include "puzzle/LevelGenerator.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace cardgame {
namespace {

TEST(LevelGenerator, SameNumberSameLevel) {
    for (int number : {3, 25}) {
        EXPECT_EQ(toJson(generateLevel(PuzzleSeries::Nuts, number).level),
                  toJson(generateLevel(PuzzleSeries::Nuts, number).level));
    }
    EXPECT_NE(toJson(generateLevel(PuzzleSeries::Nuts, 5).level), toJson(generateLevel(PuzzleSeries::Cube, 5).level));
}

TEST(LevelGenerator, LevelsGrowHarderAndNeverStartComplete) {
    int previousKinds = 0;
    for (int number : {1, 2, 3, 12, 30, 50}) {
        const GeneratedLevel made = generateLevel(PuzzleSeries::Nuts, number);
        EXPECT_TRUE(made.solution.solved) << number;
        // The number of kinds may stay the same from one sampled level to the next but may not
        // drop; the value left by level 50 must be at least 6.
        EXPECT_GE(made.level.kindCount(), previousKinds) << number;
        previousKinds = made.level.kindCount();
        for (const auto& s : made.level.stacks)
            EXPECT_FALSE((SortStack{s.capacity, PieceList(s.pieces), false}.holdsFullSet(made.level.nutsCount))) << number;
    }
    EXPECT_GE(previousKinds, 6);
}

}  // namespace
}  // namespace cardgame
