/*
 * Builds the same one-stack level once as nuts and once as cubes, and checks that just one of the
 * two backgrounds is active each time.
 */
#include "puzzle/LevelBG.h"

#include <gtest/gtest.h>

#include "PuzzleStage.h"
#include "platform/render/MeshRenderer.h"

namespace cardgame::testing {
namespace {

TEST(LevelBG, ANutLevelShowsOneOfItsPicturesACubeLevelTheWoodenBackdrop) {
    LevelTemplate design = PuzzleStage::design({{4, {0}}});
    design.background = 2;
    for (bool cube : {false, true}) {
        PuzzleStage stage(design, cube);
        // The true argument includes inactive objects, which matters because in a cube level the
        // LevelBG's own object is switched off.
        const Ref<LevelBG> bg = stage.level->getComponentInChildren<LevelBG>(true);
        ASSERT_TRUE(bg);
        EXPECT_EQ(bg->gameObject().activeSelf(), !cube);
        EXPECT_EQ(bg->WoodBG->activeSelf(), cube);
        if (!cube) {
            const std::string shown = bg->getComponent<MeshRenderer>()->texture;
            EXPECT_NE(std::find(bg->bgs.begin(), bg->bgs.end(), shown), bg->bgs.end()) << shown;
        }
    }
}

}  // namespace
}  // namespace cardgame::testing
