#include "store/StoreProduct.h"

#include <gtest/gtest.h>

#include "StoreWorld.h"
#include "platform/render/Outline.h"
#include "store/Catalogue.h"

namespace cardgame::testing {
namespace {

TEST(StoreProduct, ItsCopiesAreTheRecordsValuesWhenItWasMade) {
    StoreWorld w;
    StoreProduct& shelved = *w.slot(3, 3).Products.front()->getComponent<StoreProduct>();
    EXPECT_EQ(shelved.Product_ID, 3);
    EXPECT_EQ(shelved.Product_Name, "Grove Booster");
    EXPECT_EQ(shelved.Product_Cost, 5);
    EXPECT_EQ(shelved.Product_Price, 7);
    EXPECT_EQ(shelved.Product_Profit, 2);

    ProductData& record = *Catalogue::of(w.runtime()).record(3);
    record.Product_Price = 12;
    record.Product_Profit = 7;
    EXPECT_EQ(shelved.Product_Price, 7);
    EXPECT_EQ(shelved.Product_Profit, 2);
    EXPECT_EQ(shelved.productData, &record);

    // A copy made now takes the record's values of now, not the original's.
    GameObject& copy = w.runtime().instantiate(shelved.gameObject());
    const StoreProduct& made = *copy.getComponent<StoreProduct>();
    EXPECT_EQ(made.Product_Price, 12);
    EXPECT_EQ(made.Product_Profit, 7);
}

TEST(StoreProduct, OutlineSetUpColoursAndSwitchesItsOwnOutline) {
    StoreWorld w;
    StoreProduct& product = *w.slot(3, 3).Products.front()->getComponent<StoreProduct>();
    ASSERT_TRUE(product.productOutline);
    EXPECT_FALSE(product.productOutline->enabled());
    product.OutlineSetUp({1, 0, 0, 1}, true);
    EXPECT_TRUE(product.productOutline->enabled());
    EXPECT_EQ(product.productOutline->colour, Vec4(1, 0, 0, 1));
    w.slot(3, 3).SetUpOutlineProducts({0, 1, 0, 1}, false);
    EXPECT_FALSE(product.productOutline->enabled());
    EXPECT_EQ(product.productOutline->colour, Vec4(0, 1, 0, 1));
}

}  // namespace
}  // namespace cardgame::testing
