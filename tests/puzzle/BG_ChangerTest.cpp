/*
 * Switches a backdrop on and off repeatedly to check that both renderers get the same picture and
 * that each listed picture turns up.
 */
#include "puzzle/BG_Changer.h"

#include <gtest/gtest.h>

#include <set>

#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(BG_Changer, BothRenderersShowOneRandomPicturePerActivation) {
    World world;
    GameObject& object = world.object("Backdrop");
    // Kept inactive during setup, so the renderers and pictures are in place before the first
    // activation picks one.
    object.setActive(false);
    BG_Changer& changer = object.addComponent<BG_Changer>();
    changer.BG1 = Ref<MeshRenderer>(world.object("Wall", &object).addComponent<MeshRenderer>());
    changer.BG2 = Ref<MeshRenderer>(world.object("Floor", &object).addComponent<MeshRenderer>());
    changer.BG = {"a", "b", "c"};
    std::set<std::string> seen;
    // With even, independent picks, 30 rounds miss one of three pictures about once in 60,000
    // runs.
    for (int i = 0; i < 30; ++i) {
        object.setActive(true);
        EXPECT_EQ(changer.BG1->texture, changer.BG2->texture);
        seen.insert(changer.BG1->texture);
        object.setActive(false);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"a", "b", "c"}));
}

}  // namespace
}  // namespace cardgame::testing
