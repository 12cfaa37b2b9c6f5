#include "store/Customization.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "platform/ui/Button.h"

namespace cardgame::testing {
namespace {

// The shipped room: its wall button steps the walls and their skirting through the lists together,
// round again after the last; its floor button steps the floor's texture.
TEST(Customization, TheWallAndFloorButtonsStepThroughTheRoomsLooks) {
    StoreWorld w;
    Customization& looks = *w.at("Store").getComponent<Customization>();
    ASSERT_GE(looks.WallCol.size(), 2u);
    // Every wall piece: the lintel, and the front wall's piers and the wall under and over its windows.
    ASSERT_EQ(looks.wallMat.size(), 12u);
    Button& wall = *w.detect().WallBtn->getComponent<Button>();
    Button& floor = *w.detect().FloorBtn->getComponent<Button>();
    w.detect().WallBtn->setActive(true);
    w.detect().FloorBtn->setActive(true);
    for (size_t press = 0; press <= looks.WallCol.size(); ++press) {
        ASSERT_TRUE(wall.click());
        const size_t i = press % looks.WallCol.size();
        for (const auto& piece : looks.wallMat) EXPECT_EQ(piece->colour, looks.WallCol[i]);
        for (const auto& skirting : looks.WallBorderMat) EXPECT_EQ(skirting->colour, looks.BorderCol[i]);
    }
    const MeshRenderer& ground = *looks.FloorMat.front();
    EXPECT_FALSE(ground.texture.empty());  // the shipped floor has a pattern before any press
    ASSERT_TRUE(floor.click());
    EXPECT_EQ(ground.texture, looks.FloorTex[0]);
    ASSERT_TRUE(floor.click());
    EXPECT_EQ(ground.texture, looks.FloorTex[1]);
}

}  // namespace
}  // namespace cardgame::testing
