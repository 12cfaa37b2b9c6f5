#include "store/Placement.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "store/Catalogue.h"
#include "store/StoreProduct.h"

namespace cardgame::testing {
namespace {

// Shelf 3's bottom board is empty; Box 1 at the delivery point holds 8 Ember Booster (1, $6).
struct Filling : StoreWorld {
    Placement& slot = StoreWorld::slot(3, 1);
    GameObject& box = at("DeliveryPoint/Box 1/ProductHolder");

    // The opened box's first `count` units, as the box hands them to the controller.
    void open(int count) {
        for (int k = 0; k < count; ++k) detect().BoxItems.emplace_back(box.transform().child(k));
        detect().itemcount = count;
    }
    void press() {
        slot.ProductPlacement();
        world.run(0.3);
    }
};

TEST(Placement, ProductsAuthoredIntoASlotAreAdoptedAndLabelled) {
    StoreWorld w;
    Placement& stocked = w.slot(3, 3);
    EXPECT_TRUE(stocked.Equiped);
    EXPECT_EQ(stocked.ProductCounter, 10);
    EXPECT_EQ(stocked.transform().childCount(), 10);
    EXPECT_EQ(stocked.Products.size(), 10u);
    EXPECT_EQ(stocked.product_ID, 3);
    EXPECT_EQ(stocked.PriceLableTxt->text, "$7");
    EXPECT_TRUE(stocked.PriceLable->enabled());
    EXPECT_EQ(stocked.Products.back()->transform().localScale(), stocked.productScale);

    Placement& empty = w.slot(3, 1);
    EXPECT_FALSE(empty.Equiped);
    EXPECT_EQ(empty.product_ID, 0);
    EXPECT_EQ(empty.PriceLableTxt->text, "$00");
    EXPECT_FALSE(empty.PriceLable->enabled());
}

TEST(Placement, ASlotOfFourTakesFourOfABoxOfSixAndShowsTheFullNoticeForHalfASecond) {
    Filling w;
    w.slot.placements.resize(4);
    w.open(6);
    for (int press = 1; press <= 4; ++press) {
        w.press();
        EXPECT_EQ(w.slot.ProductCounter, press);
        EXPECT_EQ(w.detect().itemcount, 6 - press);
    }
    EXPECT_EQ(w.slot.product_ID, 1);
    EXPECT_EQ(w.slot.PriceLableTxt->text, "$6");
    EXPECT_FLOAT_EQ(w.slot.Products.back()->transform().localPosition().y, w.slot.productY);

    w.slot.ProductPlacement();
    EXPECT_TRUE(w.detect().placementNotify->activeSelf());
    w.world.run(0.45);
    EXPECT_TRUE(w.detect().placementNotify->activeSelf());
    w.world.run(0.1);
    EXPECT_FALSE(w.detect().placementNotify->activeSelf());
    EXPECT_EQ(w.slot.ProductCounter, 4);
    EXPECT_EQ(w.detect().BoxItems.size(), 2u);
    EXPECT_EQ(w.detect().itemcount, 2);
}

TEST(Placement, TwoPressesWhileAProductIsOnItsWayPlaceOne) {
    Filling w;
    w.open(3);
    w.slot.ProductPlacement();
    w.world.run(0.1);
    w.slot.ProductPlacement();
    w.world.run(0.3);
    EXPECT_EQ(w.slot.ProductCounter, 1);
    EXPECT_EQ(w.detect().itemcount, 2);
    EXPECT_FALSE(w.slot.placing());
}

TEST(Placement, CustomersTakeTheLastProductFirstDownToAnEmptySlotThatTakesAnyProduct) {
    Filling w;
    w.open(2);
    w.press();
    w.press();
    const Ref<GameObject> first = w.slot.Products[0], second = w.slot.Products[1];
    GameObject& hands = w.world.object("Hands");

    EXPECT_EQ(w.slot.BuyProduct(hands), 1);
    EXPECT_EQ(second->transform().parent(), Ref<GameObject>(hands));
    EXPECT_FALSE(second->activeSelf());
    EXPECT_EQ(w.slot.PriceLableTxt->text, "$6");
    EXPECT_EQ(w.slot.BuyProduct(hands), 1);
    EXPECT_EQ(first->transform().parent(), Ref<GameObject>(hands));

    EXPECT_EQ(w.slot.BuyProduct(hands), 0);
    EXPECT_EQ(hands.transform().childCount(), 2);
    EXPECT_FALSE(w.slot.Equiped);
    EXPECT_EQ(w.slot.product_ID, 0);
    EXPECT_EQ(w.slot.ProductCounter, 0);
    EXPECT_EQ(w.slot.PriceLableTxt->text, "$00");
    EXPECT_FALSE(w.slot.PriceLable->enabled());

    // Emptied, it takes Tidal Booster (2) from the other box.
    w.detect().BoxItems.emplace_back(w.at("DeliveryPoint/Box 2/ProductHolder").transform().child(0));
    w.detect().itemcount = 1;
    w.press();
    EXPECT_EQ(w.slot.product_ID, 2);
}

TEST(Placement, ThePlayerTakesTheLastProductIntoTheHandWithoutItsCollider) {
    StoreWorld w;
    Placement& slot = w.slot(3, 2);
    const Ref<GameObject> last = slot.Products.back();
    GameObject& hand = w.world.object("Hand");
    EXPECT_EQ(slot.PikProductPlayer(hand), 4);
    EXPECT_EQ(w.detect().ItemBox, last);
    EXPECT_EQ(last->transform().parent(), Ref<GameObject>(hand));
    EXPECT_FALSE(last->getComponent<Collider>()->enabled());
    EXPECT_EQ(slot.ProductCounter, 5);
    w.world.run(0.6);
    EXPECT_LT(glm::length(last->transform().localPosition()), 1e-4f);
    EXPECT_EQ(w.slot(3, 1).PikProductPlayer(hand), 0);
}

TEST(Placement, ARecountShowsTheRecordsPriceAndAnEmptySlotKeepsItsDoubleNought) {
    StoreWorld w;
    Catalogue::of(w.runtime()).record(3)->Product_Price = 11;
    w.slot(3, 3).CheckStatus();
    EXPECT_EQ(w.slot(3, 3).PriceLableTxt->text, "$11");
    w.slot(3, 1).SetPrice();
    EXPECT_EQ(w.slot(3, 1).PriceLableTxt->text, "$00");
}

// The carried box's product against a slot on shelf 3: Grove Booster (3) on the top board, Volt
// Booster (4) in the middle, the bottom empty. The verdict colours the slot's products or lights the
// empty slot, and the place button shows only while the box holds something to place.
TEST(Placement, CheckPlaceTakesTheSlotsOwnProductOrAnyIntoAnEmptySlot) {
    struct Row {
        int slot, boxProduct, itemsInBox;
        bool placeButton, armed;
        Vec4 outline;  // of the slot's products, when it has some
        bool indicator;
    };
    const Vec4 green{0, 1, 0, 1}, red{1, 0, 0, 1};
    for (const Row& r : {Row{3, 3, 5, true, true, green, false}, Row{3, 1, 5, false, true, red, false},
                         Row{2, 4, 0, false, true, green, false}, Row{1, 1, 5, true, true, {}, true},
                         Row{1, 1, 0, false, false, {}, false}}) {
        StoreWorld w;
        DetectCollision& d = w.detect();
        GameObject& box = w.at("DeliveryPoint/Box 1");
        w.aim(box, {-2.6f, 1.6f, 4.0f});
        d.PikBox();
        w.world.run(0.5);
        d.itemcount = r.itemsInBox;
        Placement& slot = w.slot(3, r.slot);
        slot.CheckPlace(r.boxProduct);
        SCOPED_TRACE("slot " + std::to_string(r.slot) + ", product " + std::to_string(r.boxProduct));
        EXPECT_EQ(d.BoxPlaceBtn->activeSelf(), r.placeButton);
        EXPECT_EQ(d.NotifyPlace, r.armed ? Ref<Placement>(slot) : Ref<Placement>());
        EXPECT_EQ(slot.mesh->drawn(), r.indicator);
        for (const Ref<GameObject>& product : slot.Products) {
            const Ref<Outline> outline = product->getComponent<StoreProduct>()->productOutline;
            EXPECT_TRUE(outline->enabled());
            EXPECT_EQ(outline->colour, r.outline);
        }
    }
}

}  // namespace
}  // namespace cardgame::testing
