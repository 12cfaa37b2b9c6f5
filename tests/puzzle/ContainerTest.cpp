#include "puzzle/Container.h"

#include <gtest/gtest.h>

#include "PuzzleStage.h"
#include "platform/device/Vibration.h"

namespace cardgame::testing {
namespace {

constexpr int A = 0, B = 1, C = 2;

using Kinds = std::vector<int>;

TEST(Container, LiftingNotesOnlyTheUnbrokenRunBeneathTheTopPiece) {
    struct Case {
        Kinds source;
        size_t followers;
    };
    // Kinds are listed from the bottom up, so the last one is the piece that gets lifted. In {A,
    // A, B, A} the B breaks the run and nothing follows; in {B, A, A, A} two pieces do.
    const Case cases[] = {{{A, A, A, B}, 0}, {{A, A, B, A}, 0}, {{B, A, A, A}, 2}, {{A}, 0}};
    for (const auto& c : cases) {
        PuzzleStage stage(PuzzleStage::design({{4, c.source}, {4, {}}}));
        stage.tap(0);
        EXPECT_TRUE(stage.player().holding());
        EXPECT_EQ(stage.stack(0).linkedChilds.size(), c.followers) << ::testing::PrintToString(c.source);
        // Child order under the stack is the pile order, so the last child is the top piece.
        EXPECT_EQ(stage.player().pikObject,
                  stage.stack(0).stack->transform().child(static_cast<int>(c.source.size()) - 1));
    }
}

TEST(Container, AMoveTakesTheRunAsFarAsTheDestinationHasRoom) {
    struct Case {
        const char* what;
        int sourceCapacity;
        Kinds source, destination;
        Kinds sourceAfter, destinationAfter;
    };
    const Case cases[] = {
        {"room for the piece and two of its three followers", 5, {B, A, A, A, A}, {A}, {B, A}, {A, A, A, A}},
        {"one place left: the piece alone", 4, {B, A, A}, {A, A, A}, {B, A}, {A, A, A, A}},
        {"an empty stack takes the whole run", 4, {B, A, A}, {}, {B}, {A, A}},
        {"same kind on top", 4, {C, B}, {A, B}, {C}, {A, B, B}},
    };
    for (const auto& c : cases) {
        PuzzleStage stage(PuzzleStage::design({{c.sourceCapacity, c.source}, {4, c.destination}, {4, {C}}}));
        // In the first case the destination holds one of four, leaving three places: the lifted
        // piece and two followers move, and the third follower stays on the B.
        stage.move(0, 1);
        EXPECT_EQ(stage.kinds(0), c.sourceAfter) << c.what;
        EXPECT_EQ(stage.kinds(1), c.destinationAfter) << c.what;
        // The stack's own count must agree with the pieces really there once the move is over.
        EXPECT_EQ(stage.stack(0).stackNumber, static_cast<int>(c.sourceAfter.size())) << c.what;
        EXPECT_EQ(stage.stack(1).stackNumber, static_cast<int>(c.destinationAfter.size())) << c.what;
        EXPECT_TRUE(stage.stack(0).linkedChilds.empty()) << c.what;
        EXPECT_TRUE(stage.player().ready()) << c.what;
        // Every piece lies in its slot.
        for (int i = 0; i < 2; ++i)
            for (int s = 0; s < stage.stack(i).stack->transform().childCount(); ++s) {
                // World positions are compared, so a piece that changed parent but stopped short
                // of its slot is caught.
                const Vec3 at = stage.stack(i).stack->transform().child(s)->transform().position();
                const Vec3 slot = stage.stack(i).Pos[static_cast<size_t>(s)]->transform().position();
                EXPECT_LT(glm::distance(at, slot), 1e-3f) << c.what << ": stack " << i << " slot " << s;
            }
    }
}

TEST(Container, ARefusedDropSettlesBackAndHandsTheSelectionToTheTappedStack) {
    struct Case {
        const char* what;
        Kinds tapped;
    };
    const Case cases[] = {{"full stack", {B, B, A, B}},
                          {"full stack with the same kind on top", {B, B, B, A}},
                          {"another kind on top", {B}}};
    for (const auto& c : cases) {
        PuzzleStage stage(PuzzleStage::design({{4, {C, A}}, {4, c.tapped}}));
        Vibration& vibration = stage.world->service<Vibration>();
        stage.tap(0);
        stage.settle();
        stage.tap(1);
        EXPECT_TRUE(stage.stack(1).wrong->activeSelf()) << c.what;
        EXPECT_EQ(vibration.count(), 1) << c.what;
        stage.settle();
        EXPECT_EQ(stage.kinds(0), (Kinds{C, A})) << c.what;
        EXPECT_EQ(stage.kinds(1), c.tapped) << c.what;
        const Ref<GameObject> refused = stage.stack(0).stack->transform().child(1);
        EXPECT_LT(
            glm::distance(refused->transform().position(), stage.stack(0).Pos[1]->transform().position()),
            1e-3f)
            << c.what;
        EXPECT_TRUE(stage.player().holding()) << c.what;
        EXPECT_EQ(stage.player().pikStack, stage.stack(1).stack) << c.what;
        EXPECT_EQ(stage.player().pikObject,
                  stage.stack(1).stack->transform().child(static_cast<int>(c.tapped.size()) - 1));
        EXPECT_FALSE(stage.stack(1).wrong->activeSelf()) << c.what << ": the cross shows for half a second";
    }
}

TEST(Container, TappingTheSourceAgainPutsThePieceBackEvenOnAFullStack) {
    PuzzleStage stage(PuzzleStage::design({{4, {A, B, A, B}}, {4, {}}}));
    // With the same index twice, the second tap falls on the stack the piece came from. Four of
    // four places are taken, yet this must not count as a refusal.
    stage.move(0, 0);
    EXPECT_EQ(stage.kinds(0), (Kinds{A, B, A, B}));
    EXPECT_EQ(stage.stack(0).stackNumber, 4);
    EXPECT_TRUE(stage.player().ready());
    EXPECT_LT(glm::distance(stage.stack(0).stack->transform().child(3)->transform().position(),
                            stage.stack(0).Pos[3]->transform().position()),
              1e-3f);
}

// When the state returns to Ready, counted from the tap on the destination (P's legs: 0.15 s across,
// 0.2 s down).
TEST(Container, TheStateIsReadyAtTheDescentWhenTheRoomRunsOutOtherwiseAtTheLanding) {
    struct Case {
        const char* what;
        Kinds source, destination;
        double readyAt;
    };
    // The first time is the crossing alone, 0.15 s; the second adds the descent, 0.15 + 0.2 = 0.35
    // s.
    const Case cases[] = {
        {"one place left, followers waiting: ready as the piece starts down", {B, A, A}, {A, A, A}, 0.15},
        {"no followers: ready when the piece lands", {B, A}, {A}, 0.35},
    };
    for (const auto& c : cases) {
        // The first case fills a stack with four of a kind; a target of two stacks keeps that from
        // winning the level.
        PuzzleStage stage(PuzzleStage::design({{4, c.source}, {4, c.destination}}, 2));
        stage.tap(0);
        stage.settle();
        stage.tap(1);
        EXPECT_TRUE(stage.player().busy()) << c.what;
        // The wait below gives up after two seconds, so a state that never returns to Ready fails
        // the check instead of hanging the run.
        const double tapped = stage.world->clock().time();
        while (!stage.player().ready() && stage.world->clock().time() - tapped < 2) stage.world.frames(1);
        // The state is sampled once per frame, so the change may be seen slightly late. The
        // tolerance of 1.5 / 60 is 25 ms, far less than the 0.2 s between the two cases.
        EXPECT_NEAR(stage.world->clock().time() - tapped, c.readyAt, 1.5 / 60) << c.what;
    }
}

TEST(Container, AStackWithPiecesStillOnTheirWayTakesNoTaps) {
    // One place left: Ready comes as the lifted piece starts down, before the destination counts it.
    PuzzleStage stage(PuzzleStage::design({{4, {B, A, A}}, {4, {C}}, {4, {C, A, A}}}, 2));
    stage.tap(0);
    stage.settle();
    stage.tap(2);
    // 0.2 s falls between the end of the crossing at 0.15 s and the landing at 0.35 s, so the
    // state is Ready while the piece is still in the air.
    stage.world.run(0.2);
    ASSERT_TRUE(stage.player().ready());
    ASSERT_GT(stage.stack(2).travelling(), 0);
    stage.tap(2);
    EXPECT_TRUE(stage.player().ready()) << "the tap on the arriving stack was ignored";
    // This tap shows that the block belongs to the arriving stack and not to the player as a
    // whole.
    stage.tap(1);
    EXPECT_TRUE(stage.player().holding()) << "other stacks take taps";
    stage.settle();
    EXPECT_EQ(stage.kinds(2), (Kinds{C, A, A, A}));
    // The destination had a single free place, so one A of the source's two stayed behind.
    EXPECT_EQ(stage.kinds(0), (Kinds{B, A}));
}

TEST(Container, AFullSetCompletesOnceEvenUnderOtherPiecesAndThenIgnoresTaps) {
    // Capacity above the set: the stack is complete with a stray piece on top, found when that piece
    // is put back (nothing checks the stacks at load).
    PuzzleStage stage(PuzzleStage::design({{5, {A, A, A, A, B}}, {4, {}}}));
    EXPECT_FALSE(stage.stack(0).isClear);
    // Putting the B back triggers the check, which finds the four A's beneath it.
    stage.move(0, 0);
    EXPECT_TRUE(stage.stack(0).isClear);
    EXPECT_EQ(stage.player().clearStackCount, 1);
    EXPECT_TRUE(stage.stack(0).correct->activeSelf());
    // A second is longer than the half second after which an indicator is normally hidden.
    stage.world.run(1);
    EXPECT_TRUE(stage.stack(0).correct->activeSelf()) << "the tick stays";
    stage.tap(0);
    EXPECT_TRUE(stage.player().ready()) << "a complete stack ignores taps";
    EXPECT_EQ(stage.player().clearStackCount, 1);
}

TEST(Container, TheWinIsReportedOnceWhenTheTargetIsReached) {
    PuzzleStage stage(PuzzleStage::design({{4, {A, A, A}}, {4, {B, B, B, A}}, {4, {B}}}, 2));
    // The single A completes the first stack; the next move brings the fourth B and completes the
    // second, which reaches the target of two.
    stage.move(1, 0);
    EXPECT_EQ(readSetting(stage.world.runtime(), keys::LevelNo), 0) << "one stack of two";
    stage.move(2, 1);
    stage.world.run(1);
    EXPECT_TRUE(stage.player().isWin);
    // Both counters started at 0, so a win reported twice would read 2 here.
    EXPECT_EQ(readSetting(stage.world.runtime(), keys::LevelNo), 1);
    EXPECT_EQ(readSetting(stage.world.runtime(), keys::Level), 1);
}

TEST(Container, ASecondIndicatorDoesNotPostponeTheFirstOnesHiding) {
    PuzzleStage stage(PuzzleStage::design({{4, {A}}, {4, {}}}));
    Container& c = stage.stack(1);
    c.EnableCorrect();
    stage.world.run(0.3);
    c.EnableWrong();
    // This is 0.55 s after the tick and 0.25 s after the cross. The first hiding, at 0.5 s, takes
    // both away; one restarted by the cross would leave it showing until 0.8 s.
    stage.world.run(0.25);
    EXPECT_FALSE(c.correct->activeSelf());
    EXPECT_FALSE(c.wrong->activeSelf()) << "hidden 0.5 s after the first";
}

TEST(Container, StartShowsTheHolderOfTheSeriesAndStyle) {
    struct Case {
        bool cube;
        int style;
        bool bolt, tube, wood;
    };
    const Case cases[] = {
        {false, 3, true, false, false}, {false, 4, false, true, false}, {true, 2, false, false, true}};
    for (const auto& c : cases) {
        // The series and the saved style are given to the stage as it is built, because the holder
        // is chosen at start.
        PuzzleStage stage(PuzzleStage::design({{4, {A}}}), c.cube, {{&keys::NutNo, c.style}});
        stage.world.run(0.2);
        const Container& s = stage.stack(0);
        EXPECT_EQ(s.bolt->activeSelf(), c.bolt) << c.cube << " " << c.style;
        EXPECT_EQ(s.tube->activeSelf(), c.tube) << c.cube << " " << c.style;
        EXPECT_EQ(s.woodCube->activeSelf(), c.wood) << c.cube << " " << c.style;
        const Vec3 turn = s.stack->transform().localEulerAngles();
        EXPECT_NEAR(turn.z, c.cube ? 0 : 25, 1e-3) << "the nut series twists its stacks";
    }
}

TEST(Container, ACompletedCubeStackRisesWithEveryPieceOfItsSet) {
    // The set is completed by a run: the stack completes when its last follower is in, then rises.
    PuzzleStage stage(PuzzleStage::design({{5, {B, A, A, A}}, {4, {A}}}), true);
    stage.move(0, 1);
    stage.world.run(1.1);
    const Container& done = stage.stack(1);
    EXPECT_TRUE(done.isClear);
    EXPECT_LT(glm::distance(done.stack->transform().localPosition(), Vec3(0, 1, 0.6f)), 1e-4f);
    // The pieces are children of the stack and rise with it, while the slots in Pos stay where
    // they were; hence the same offset is added to each slot.
    for (int i = 0; i < 4; ++i)
        EXPECT_LT(glm::distance(done.stack->transform().child(i)->transform().position(),
                                done.Pos[static_cast<size_t>(i)]->transform().position() + Vec3(0, 1, 0.6f)),
                  1e-3f)
            << "piece " << i;
    EXPECT_EQ(stage.stack(0).stack->transform().localPosition(), Vec3(0)) << "an open stack stays";
}

}  // namespace
}  // namespace cardgame::testing
