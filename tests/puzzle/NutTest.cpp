/*
 * Taps pieces on a PuzzleStage and checks what Nut shows and plays on the way: the model for the
 * series and style, the spin, the travel and landing sounds, and the rocking of a held cube. A tap
 * on a stack lifts its piece and a tap on another carries it there; the time run after a tap
 * decides whether a test sees the piece moving or at rest. The last test uses AutoMoveAndRotate,
 * the component behind the spin, on a bare object.
 */
#include "puzzle/Nut.h"

#include <gtest/gtest.h>

#include "PuzzleStage.h"
#include "platform/audio/AudioService.h"
#include "puzzle/AutoMoveAndRotate.h"

namespace cardgame::testing {
namespace {

// Returns the index of the active model in nuts, or -1 if none is active; a second active model
// fails the test.
int shownModel(const Nut& nut) {
    int shown = -1;
    for (size_t i = 0; i < nut.nuts.size(); ++i)
        if (nut.nuts[i]->activeSelf()) {
            EXPECT_EQ(shown, -1) << "one model at a time";
            shown = static_cast<int>(i);
        }
    return shown;
}

TEST(Nut, ShowsTheSeriesModelAndTurnsWhileTravellingOnlyForTheFirstThreeNutStyles) {
    struct Case {
        bool cube;
        int style;
        int model;
        bool turns;
    };
    // In the nut series the style is the index of the model, and style 3 is the one here that must
    // not turn. In the cube series style 1 still shows model 8.
    const Case cases[] = {
        {false, 2, 2, true}, {false, 3, 3, false}, {false, 0, 0, true}, {true, 1, 8, false}};
    for (const auto& c : cases) {
        PuzzleStage stage(PuzzleStage::design({{4, {0}}, {4, {}}}), c.cube, {{&keys::NutNo, c.style}});
        stage.world.run(0.2);
        const Ref<GameObject> piece = stage.stack(0).stack->transform().child(0);
        const Nut& nut = *piece->getComponent<Nut>();
        EXPECT_EQ(shownModel(nut), c.model) << c.cube << " " << c.style;
        const Quat before = piece->transform().localRotation();
        stage.tap(0);
        stage.world.run(0.1);  // rising
        // The angle between the rotation before the tap and the one 0.1 seconds into the rise;
        // more than one degree counts as turning.
        const float turned =
            glm::degrees(glm::angle(before * glm::inverse(piece->transform().localRotation())));
        EXPECT_EQ(turned > 1, c.turns) << c.cube << " " << c.style << ": turned " << turned;
        stage.settle();
        EXPECT_FALSE(piece->getComponent<AutoMoveAndRotate>()->enabled()) << "the spin stops on arrival";
    }
}

TEST(Nut, TheTravelSoundPlaysWhileThePieceMovesAndTheLandingEffectWhenItLands) {
    PuzzleStage stage(PuzzleStage::design({{4, {0}}, {4, {}}}));
    auto& recorder = *stage.world->service<AudioService>().recorder();
    recorder.clear();
    const Ref<GameObject> piece = stage.stack(0).stack->transform().child(0);
    stage.tap(0);
    // The travel sound is already playing when the tap returns and has to be over once the piece
    // has settled.
    EXPECT_TRUE(piece->getComponent<AudioSource>()->isPlaying());
    stage.settle();
    EXPECT_FALSE(piece->getComponent<AudioSource>()->isPlaying());
    stage.tap(1);
    stage.settle();
    EXPECT_EQ(recorder.clipCount("puzzle_piece_drop"), 1);
    EXPECT_EQ(recorder.clipCount("puzzle_nut_travel_whoosh"), 2)
        << "the rise and the drop; the leg across is silent";
}

TEST(Nut, TheCubeFloatsWhileHeldAndStandsUprightAfter) {
    PuzzleStage stage(PuzzleStage::design({{4, {0}}, {4, {}}}), true);
    const Ref<GameObject> piece = stage.stack(0).stack->transform().child(0);
    Nut& nut = *piece->getComponent<Nut>();
    stage.tap(0);
    stage.world.run(0.25);
    EXPECT_TRUE(nut.cubeAnim->enabled());
    EXPECT_GT(glm::angle(nut.nuts.back()->transform().localRotation()), 0.01f) << "rocking";
    // Switching the animator off would by itself leave the cube at the tilt it had reached, so
    // CubeFloat(false) must also put the model back upright; no time is run before the check.
    nut.CubeFloat(false);
    EXPECT_FALSE(nut.cubeAnim->enabled());
    EXPECT_EQ(nut.nuts.back()->transform().localRotation(), math::identity());
}

TEST(Nut, CubeFloatChangesNothingInTheNutSeries) {
    PuzzleStage stage(PuzzleStage::design({{4, {0}}}));
    Nut& nut = *stage.stack(0).stack->transform().child(0)->getComponent<Nut>();
    // The cube model is the last in nuts and exists in a nut level too, so its rotation can be
    // compared before and after the call.
    const Quat cubeRest = nut.nuts.back()->transform().localRotation();
    nut.CubeFloat(true);
    stage.world.run(0.3);
    EXPECT_FALSE(nut.nuts.back()->getComponent<Animator>()->enabled());
    EXPECT_EQ(nut.nuts.back()->transform().localRotation(), cubeRest);
}

TEST(AutoMoveAndRotate, MovesEvenWhenItDoesNotTurn) {
    World world;
    GameObject& object = world.object("Piece");
    AutoMoveAndRotate& spin = object.addComponent<AutoMoveAndRotate>();
    spin.moveUnitsPerSecond = {{1, 0, 0}, Space::World};
    spin.rotateDegreesPerSecond = {{0, 90, 0}, Space::Self};
    // The flag holds back only the turn; the movement must go on without it.
    spin.isRotate = false;
    world.run(1);
    // The tolerances cover about one frame: at 60 frames a second, a frame is worth 0.017 units of
    // movement or 1.5 degrees of turn.
    EXPECT_NEAR(object.transform().position().x, 1, 0.02);
    EXPECT_EQ(object.transform().rotation(), math::identity());
    spin.isRotate = true;
    world.run(1);
    EXPECT_NEAR(object.transform().eulerAngles().y, 90, 2);
}

}  // namespace
}  // namespace cardgame::testing
