#include "store/ProductOutline.h"

#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(ProductOutline, SetsTheColourAndTheSwitchOfItsOutlineAndSkipsAMissingOne) {
    World world;
    GameObject& pack = world.object("Pack");
    ProductOutline& switcher = pack.addComponent<ProductOutline>();
    switcher.OutlineSetUp({1, 0, 0, 1}, true);  // no outline yet: nothing happens
    switcher.productOutline = pack.addComponent<Outline>();
    switcher.OutlineSetUp({1, 0, 0, 1}, false);
    EXPECT_FALSE(switcher.productOutline->enabled());
    EXPECT_EQ(switcher.productOutline->colour, Vec4(1, 0, 0, 1));
    switcher.OutlineSetUp({0, 1, 0, 0.5f}, true);
    EXPECT_TRUE(switcher.productOutline->enabled());
    EXPECT_EQ(switcher.productOutline->colour, Vec4(0, 1, 0, 0.5f));
}

}  // namespace
}  // namespace cardgame::testing
