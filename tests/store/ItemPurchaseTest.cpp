#include "store/ItemPurchase.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "OrderWorld.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"

namespace cardgame::testing {
namespace {

struct Steps {
    std::vector<int> amounts;
    int quantity;
};

// Ember Booster: cost 4, eight units a box, so one delivery is $32.00.
TEST(ItemPurchase, QuantityStaysBetweenZeroAndTheCapAndTheTotalFollowsIt) {
    OrderWorld w;
    ItemPurchase& row = w.row("Ember Booster");
    EXPECT_EQ(w.text(row, "unit_Price_Txt"), "$32.00");
    EXPECT_EQ(w.text(row, "storage_Txt"), "8 Items");
    EXPECT_EQ(w.text(row, "Title_Txt"), "Ember Booster");
    const std::vector<Steps> cases = {
        {{-1}, 0},
        {{1, -1}, 0},
        {{1, -1, -1}, 0},
        {{1, 1}, 2},
        {{1, 1, 0}, 0},
        {std::vector<int>(25, 1), ItemPurchase::kMaxAmount},
        {{INT_MAX}, ItemPurchase::kMaxAmount},
        {{1, INT_MIN}, 0},
        {{3, -2}, 1},
    };
    for (const Steps& c : cases) {
        row.SetProductPurchase(0);
        for (int a : c.amounts) row.SetProductPurchase(a);
        EXPECT_EQ(row.amount_counter, c.quantity);
        EXPECT_EQ(row.total_price, c.quantity * 32);
        EXPECT_EQ(w.text(row, "amount_Txt"), std::to_string(c.quantity));
        EXPECT_EQ(w.text(row, "total_Txt"), "$" + std::to_string(c.quantity * 32) + ".00");
    }
}

TEST(ItemPurchase, AddingPutsTheRowInTheCartOnlyWhenItHasAQuantityAndNeedsNoLicence) {
    OrderWorld w;
    StoreHandler& cart = w.handler();
    ItemPurchase& ember = w.row("Ember Booster");
    ember.AddToCart();  // quantity 0
    EXPECT_TRUE(cart.ItemPurchased.empty());

    ember.SetProductPurchase(2);
    ember.AddToCart();
    ASSERT_EQ(cart.ItemPurchased.size(), 1u);
    EXPECT_EQ(cart.ItemQuantity[0], 2);
    EXPECT_EQ(cart.CartTotal, 64);
    EXPECT_EQ(cart.CartTotalTxt->text, "$64.00");
    EXPECT_EQ(ember.amount_counter, 0);

    // A licence-bound product is refused with its notice, and its row is reset.
    ItemPurchase& legends = w.row("Legends Collection");
    EXPECT_TRUE(legends.isLicenceRequire);
    legends.SetProductPurchase(1);
    legends.AddToCart();
    EXPECT_EQ(cart.ItemPurchased.size(), 1u);
    EXPECT_EQ(cart.CartTotal, 64);
    EXPECT_EQ(legends.amount_counter, 0);
    EXPECT_TRUE(w.at("Canvas/ShopPanel/LicencePanel").activeSelf());

    // Closing the screen resets every row and the cart.
    ember.SetProductPurchase(3);
    w.at("Canvas/ShopPanel").setActive(false);
    EXPECT_EQ(ember.amount_counter, 0);
    EXPECT_TRUE(cart.ItemPurchased.empty());
    EXPECT_EQ(cart.CartTotal, 0);
}

// Every orderable product has a row; they do not fit the list, which scrolls and clips them.
TEST(ItemPurchase, TheRowsOfEveryOrderableProductScrollInTheirList) {
    OrderWorld w;
    GameObject& content = w.at("Canvas/ShopPanel/Window/List/Content");
    EXPECT_EQ(content.transform().childCount(), 12);
    ScrollView& list = *w.at("Canvas/ShopPanel/Window/List").getComponent<ScrollView>();
    EXPECT_GT(list.maxScrollOffset().y, 0);
    const float top = content.getComponent<RectTransform>()->anchoredPosition.y;
    list.wheel({0, -2});
    EXPECT_GT(content.getComponent<RectTransform>()->anchoredPosition.y, top);
    list.setNormalizedPosition({0, 1});
    EXPECT_EQ(list.scrollOffset().y, list.maxScrollOffset().y);
}

}  // namespace
}  // namespace cardgame::testing
