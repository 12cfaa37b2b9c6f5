#include "store/Shelf.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "store/SetOutline.h"

namespace cardgame::testing {
namespace {

TEST(Shelf, AStockedShelfIsLockedAndEmptyingItKeepsItLockedUntilABoxIsThrown) {
    StoreWorld w;
    Shelf& stocked = w.shelf(3);
    EXPECT_EQ(stocked.shelfChilds, 2);
    EXPECT_FALSE(stocked.SelfCollider->enabled());
    Shelf& empty = w.shelf(4);
    EXPECT_EQ(empty.shelfChilds, 0);
    EXPECT_TRUE(empty.SelfCollider->enabled());
    EXPECT_EQ(empty.mainShelf(), Ref<GameObject>(w.shelfRoot(4)));

    GameObject& bag = w.world.object("Bag");
    for (int slot = 1; slot <= 3; ++slot)
        while (w.slot(3, slot).BuyProduct(bag) != 0) {
        }
    EXPECT_EQ(stocked.shelfChilds, 0);
    EXPECT_FALSE(stocked.SelfCollider->enabled());

    // An opened box switches every empty shelf off, its throw on again.
    w.detect().SetUpSelfCollider(false);
    EXPECT_FALSE(empty.SelfCollider->enabled());
    w.detect().SetUpSelfCollider(true);
    EXPECT_TRUE(stocked.SelfCollider->enabled());
    EXPECT_TRUE(empty.SelfCollider->enabled());
    EXPECT_FALSE(w.shelf(1).SelfCollider->enabled());  // still stocked
}

TEST(Shelf, AShelfHoldingOneProductIsNeverLitByTheAim) {
    StoreWorld w;
    GameObject& bag = w.world.object("Bag");
    while (w.slot(3, 2).BuyProduct(bag) != 0) {
    }
    while (w.slot(3, 3).ProductCounter > 1) w.slot(3, 3).PikProductPlayer(bag);
    ASSERT_EQ(w.slot(3, 3).ProductCounter, 1);
    const Ref<SetOutline> outline = w.shelf(3).gameObject().getComponent<SetOutline>();
    // Across the empty bottom board, where only the shelf's own collider could stop the aim.
    w.look(w.before(3), w.row(3, 1).transform().position() + Vec3(0, 0.15f, 0));
    EXPECT_FALSE(outline->Toogle);
    EXPECT_FALSE(w.detect().currentHighlight());
    EXPECT_FALSE(w.detect().shelfPikBtn->activeSelf());
}

}  // namespace
}  // namespace cardgame::testing
