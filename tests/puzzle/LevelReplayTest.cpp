// The solver's solutions replayed through the real puzzle scene by a player's taps on the screen.

#include <gtest/gtest.h>

#include "PuzzleScreen.h"
#include "platform/core/Assets.h"
#include "platform/scene/Screen.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/Nut.h"

namespace cardgame::testing {
namespace {

// One shipped level, by series and number, with the window size it is played in.
struct Sample {
    bool cube;
    int number;
    Vec2 screen;  // landscape as a desktop window, or portrait as a phone
};

void PrintTo(const Sample& s, std::ostream* os) {
    *os << (s.cube ? "cube" : "nut") << " level " << s.number << " on " << s.screen.x << "x" << s.screen.y;
}

// Lists the nutId of each piece in child order, which is also the order SortPosition keeps its
// pieces in, so the two lists compare directly.
std::vector<int> kindsOf(const Container& stack) {
    std::vector<int> out;
    for (GameObject* piece : stack.stack->transform().children())
        out.push_back(piece->getComponent<Nut>()->nutId);
    return out;
}

class LevelReplay : public ::testing::TestWithParam<Sample> {};

// Solves the level from its file, then taps the solution out in the scene while a SortPosition
// makes the same moves. Comparing the two after every move makes a failure name the first move
// where they part.
TEST_P(LevelReplay, TheSolversMovesTappedOnTheScreenWinTheLevel) {
    const Sample s = GetParam();
    const SettingKey& series = s.cube ? keys::CubeLevel : keys::Level;
    // The settings hold the number of levels already won, so level 12 is reached by storing 11
    // under both the series key and LevelNo.
    PuzzleScreen screen(s.cube, {{&series, s.number - 1}, {&keys::LevelNo, s.number - 1}});
    screen.world->service<Screen>().setSize(static_cast<int>(s.screen.x), static_cast<int>(s.screen.y));
    screen.play();

    const LevelTemplate design =
        loadLevelTemplate(levelFileFor(assetsDirectory(), std::string(s.cube ? "Levels_Cube" : "Levels") +
                                                              "/Level " + std::to_string(s.number)));
    SortPosition expected = SortPosition::from(design);
    const SolverResult solution = solveLevel(expected);
    ASSERT_TRUE(solution.solved);
    const std::vector<Ref<Container>> stacks = screen.stacks();
    // Moves name stacks by index, so the scene must have as many stacks as the file, in the same
    // order.
    ASSERT_EQ(stacks.size(), design.stacks.size());

    for (size_t m = 0; m < solution.moves.size(); ++m) {
        const SortMove move = solution.moves[m];
        // The first tap picks the piece up and the second sends it to its target. Settling after
        // each lets the travel end before the next tap and before the stacks are compared.
        screen.tapStack(*stacks[static_cast<size_t>(move.from)]);
        screen.settle();
        screen.tapStack(*stacks[static_cast<size_t>(move.to)]);
        screen.settle();
        expected.apply(move);
        for (size_t i = 0; i < stacks.size(); ++i)
            ASSERT_EQ(kindsOf(*stacks[i]), expected.stacks[i].pieces.toVector())
                << "stack " << i << " after move " << m + 1 << " of " << solution.moves.size();
        ASSERT_EQ(screen.player()->clearStackCount, expected.completed) << "after move " << m + 1;
    }
    // The win flag and the stored level number are checked shortly after the last move; the win
    // panel gets 4.2 seconds more to appear.
    screen.world.run(0.1);
    EXPECT_TRUE(screen.player()->isWin);
    EXPECT_EQ(screen.setting(series), s.number);
    screen.world.run(4.2);
    EXPECT_TRUE(screen.shown(screen.manager->WinPanel));
}

INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelReplay,
                         ::testing::Values(Sample{false, 1, {1280, 720}}, Sample{false, 2, {720, 1280}},
                                           Sample{false, 3, {1280, 720}}, Sample{false, 12, {720, 1280}},
                                           Sample{false, 33, {1280, 720}}, Sample{false, 60, {720, 1280}},
                                           Sample{true, 1, {720, 1280}}, Sample{true, 2, {1280, 720}},
                                           Sample{true, 21, {720, 1280}}, Sample{true, 40, {1280, 720}}),
                         [](const ::testing::TestParamInfo<Sample>& info) {
                             // Gives names such as Nuts12Portrait; GoogleTest needs them unique
                             // and free of spaces and punctuation.
                             return std::string(info.param.cube ? "Cube" : "Nuts") +
                                    std::to_string(info.param.number) +
                                    (info.param.screen.x > info.param.screen.y ? "Landscape" : "Portrait");
                         });

}  // namespace
}  // namespace cardgame::testing
