#include "store/ClientPos.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"

namespace cardgame::testing {
namespace {

ClientPos& pointOf(StoreWorld& w, int shelf) {
    return *w.shelfRoot(shelf).transform().find("ShoppingPoint/ClientPos")->getComponent<ClientPos>();
}

// The shipped store opens with stock on shelves 1, 3 and 5.
TEST(ClientPos, APointHasItemsWhileAnyOfItsSlotsHoldsProducts) {
    StoreWorld w;
    for (int shelf = 1; shelf <= 5; ++shelf) {
        ClientPos& point = pointOf(w, shelf);
        EXPECT_EQ(point.ProductHolder.size(), w.shelf(shelf).shelfParts.size());
        EXPECT_EQ(point.haveItems, shelf % 2 == 1) << shelf;
        // The shelf a customer faces from here is the point's parent's parent.
        EXPECT_EQ(point.transform().parent()->transform().parent(), Ref<GameObject>(w.shelfRoot(shelf)));
    }
    GameObject& bag = w.world.object("Bag");
    Placement& volt = w.slot(3, 2);
    while (volt.BuyProduct(bag) != 0) {
    }
    EXPECT_TRUE(pointOf(w, 3).haveItems);  // the top board still holds Grove Booster
    Placement& grove = w.slot(3, 3);
    while (grove.BuyProduct(bag) != 0) {
    }
    EXPECT_FALSE(pointOf(w, 3).haveItems);
}

TEST(ClientPos, TheStockedPointsAreCollectedOnceAndAnEmptiedOneStays) {
    StoreWorld w;
    DetectCollision& d = w.detect();
    const std::vector<Ref<GameObject>> opening = d.clientPos;
    ASSERT_EQ(opening.size(), 3u);
    d.FindClientPos();
    EXPECT_EQ(d.clientPos, opening);

    GameObject& bag = w.world.object("Bag");
    for (int slot = 1; slot <= 4; ++slot)
        while (w.slot(5, slot).BuyProduct(bag) != 0) {
        }
    ASSERT_FALSE(pointOf(w, 5).haveItems);
    EXPECT_EQ(d.clientPos, opening);

    // Stock on shelf 4 adds its point, at the end.
    Placement& slot = w.slot(4, 1);
    bag.transform().child(0)->setActive(true);
    bag.transform().child(0)->transform().setParent(&slot.gameObject());
    slot.CheckStatus();
    ASSERT_EQ(d.clientPos.size(), 4u);
    EXPECT_EQ(d.clientPos.back(), Ref<GameObject>(pointOf(w, 4).gameObject()));
}

}  // namespace
}  // namespace cardgame::testing
