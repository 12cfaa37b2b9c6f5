#pragma once

#include <string>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"
#include "store/ProductData.h"

namespace cardgame {

// One product row of the order desk's shop screen: the number of deliveries chosen, their price, and
// the add button that hands the row to the cart (or refuses a licence-bound product).
class ItemPurchase : public Component {
  public:
    // A row never holds more deliveries than this: with the dearest delivery in the hundreds, a row's
    // total stays in the thousands.
    static constexpr int kMaxAmount = 20;

    ProductData* productData = nullptr;
    int amount_counter = 0;
    int total_price = 0;
    int unit_Price = 0;
    int storage = 1;
    bool isLicenceRequire = true;
    Ref<Text> amount_Txt, total_Txt, unit_Price_Txt, storage_Txt, Title_Txt;
    SceneEvent LicenceRequire;
    // The scene hands the row to the cart here; it runs at once, while the row still has its quantity.
    SceneEvent AddToCartItem;

    static void describe(TypeBuilder<ItemPurchase>& t);

    void onEnable() override;
    void onDisable() override;

    // A negative amount takes away, never below 0; 0 resets; a positive amount adds, up to the cap.
    void SetProductPurchase(int amount);
    void AddToCart();

    // "$36.00": the order screen writes money without a space.
    static std::string money(int amount);
};

}  // namespace cardgame
