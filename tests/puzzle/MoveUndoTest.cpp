#include <gtest/gtest.h>

#include "PuzzleStage.h"
#include "platform/core/Assets.h"
#include "puzzle/LevelSolver.h"
#include "puzzle/LevelStacks.h"
#include "puzzle/MoveUndo.h"

namespace cardgame::testing {
namespace {

struct UndoStage : PuzzleStage {
    Ref<MoveUndo> undo;
    explicit UndoStage(const LevelTemplate& design) : PuzzleStage(design) {
        manager->level = level;
        undo = Ref<MoveUndo>(manager->gameObject().addComponent<MoveUndo>());
        world.frames(1);
    }
    void takeBack() {
        undo->Undo();
        settle();
    }
};

// The table as the player sees it: kinds per stack, completed stacks, and where every piece stands.
struct Table {
    std::vector<std::vector<int>> kinds;
    std::vector<bool> clear;
    std::vector<Vec3> places;
    int completed = 0;
    friend bool operator==(const Table&, const Table&) = default;
};

Table tableOf(const PuzzleStage& stage) {
    Table t;
    for (size_t i = 0; i < stage.stacks().size(); ++i) {
        t.kinds.push_back(stage.kinds(static_cast<int>(i)));
        t.clear.push_back(stage.stack(static_cast<int>(i)).isClear);
        for (GameObject* piece : stage.stack(static_cast<int>(i)).stack->transform().children()) {
            const Vec3 p = piece->transform().position();
            t.places.push_back(glm::round(p * 100.0f) / 100.0f);
        }
    }
    t.completed = stage.player().clearStackCount;
    return t;
}

}  // namespace

TEST(MoveUndo, EachMoveOfAShippedLevelUndoneAndRedoneGivesTheSameTable) {
    const LevelTemplate design =
        loadLevelTemplate(levelFileFor(assetsDirectory(), "Levels/Level 24"));
    UndoStage stage(design);
    const std::vector<SortMove> moves = solveLevel(currentPosition(stage.player(), stage.stacks())).moves;
    ASSERT_GT(moves.size(), 3u);
    // The last move wins the level, which is not undone; every move before it is.
    for (size_t m = 0; m + 1 < moves.size(); ++m) {
        const Table before = tableOf(stage);
        stage.move(moves[m].from, moves[m].to);
        const Table after = tableOf(stage);
        ASSERT_NE(after, before) << "move " << m + 1;
        stage.takeBack();
        ASSERT_EQ(tableOf(stage), before) << "undo of move " << m + 1;
        ASSERT_TRUE(stage.player().ready());
        stage.move(moves[m].from, moves[m].to);
        ASSERT_EQ(tableOf(stage), after) << "redo of move " << m + 1;
    }
    EXPECT_EQ(stage.undo->steps(), static_cast<int>(moves.size()) - 1);
}

TEST(MoveUndo, UndoingTheMoveThatCompletedAStackOpensItAgain) {
    // Two stacks to clear: the first move completes stack 0 without winning.
    UndoStage stage(PuzzleStage::design({{4, {0, 0, 0}}, {4, {1, 0}}, {4, {1, 1, 1}}}, 2));
    const Table before = tableOf(stage);
    stage.move(1, 0);
    ASSERT_TRUE(stage.stack(0).isClear);
    ASSERT_EQ(stage.player().clearStackCount, 1);
    stage.takeBack();
    EXPECT_EQ(tableOf(stage), before);
    EXPECT_FALSE(stage.stack(0).isClear);
    EXPECT_FALSE(stage.stack(0).correct->activeSelf());
    // Played again, the stack completes again and counts once.
    stage.move(1, 0);
    EXPECT_TRUE(stage.stack(0).isClear);
    EXPECT_EQ(stage.player().clearStackCount, 1);
}

TEST(MoveUndo, AWinOnceCountedIsNotUndoneAndAnEmptyHistoryDoesNothing) {
    UndoStage stage(PuzzleStage::design({{4, {0, 0, 0}}, {4, {0}}}));
    stage.takeBack();
    EXPECT_EQ(tableOf(stage).kinds, (std::vector<std::vector<int>>{{0, 0, 0}, {0}}));
    stage.move(1, 0);
    stage.world.frames(3);
    ASSERT_TRUE(stage.player().isWin);
    const Table won = tableOf(stage);
    stage.takeBack();
    EXPECT_EQ(tableOf(stage), won);
}

TEST(MoveUndo, NothingIsTakenBackWhileAPieceIsLifted) {
    UndoStage stage(PuzzleStage::design({{4, {0, 0, 1}}, {4, {1}}, {4, {}}}, 1));
    stage.move(0, 2);
    stage.tap(1);
    stage.settle();
    stage.undo->Undo();
    stage.settle();
    EXPECT_EQ(stage.kinds(2), (std::vector<int>{1}));
    EXPECT_TRUE(stage.player().holding());
}

}  // namespace cardgame::testing
