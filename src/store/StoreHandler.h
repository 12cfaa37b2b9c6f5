#pragma once

#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/ui/Text.h"

namespace cardgame {

class GameManager;
class ItemPurchase;

// The order desk's shop screen: the cart of rows added, its total, and the purchase, which takes the
// total from the store's cash and makes every ordered delivery at once. It also makes the free
// rewarded boxes the interaction controller asks for on its timer.
class StoreHandler : public Component {
  public:
    // One order brings at most this many deliveries (boxes and shelves together): the dearest cart
    // then stays in the thousands, and its boxes fit the delivery area.
    static constexpr int kMaxOrderDeliveries = 20;
    // Deliveries at a point stand in rows of this many along its right, each row behind the last.
    static constexpr int kBoxesPerRow = 2;
    static constexpr int kShelvesPerRow = 4;

    int CartTotal = 0;
    Ref<Text> CartTotalTxt;
    std::vector<Ref<GameObject>> Items;  // delivery template by product identifier
    std::vector<Ref<GameObject>> ItemPurchased;
    std::vector<int> ItemQuantity;
    std::vector<Ref<GameObject>> ProductSpawnPos;
    Ref<GameObject> RackSpawnPos;
    Ref<GameObject> NoEnoughCashPanel;
    SceneEvent DisableEvent;
    // Distance between two boxes of one order at a delivery point; between two shelves side by
    // side, and between two rows of shelves.
    float boxSpacing = 0.8f;
    Vec2 shelfSpacing{2.8f, 1.6f};

    static void describe(TypeBuilder<StoreHandler>& t);

    void onEnable() override;
    void onDisable() override;

    // Refused (with the error cue) when the order would bring more than kMaxOrderDeliveries.
    void AddToCart(ItemPurchase& item);
    void UpdateCartCash(int cash);
    void BuyProducts();
    void ClearProducts();
    void InstanciateProduct();
    Ref<GameObject> InstanciateRewardedBox();

    // The mark a rewarded box carries; switched on on the box's own component once boxes have one.
    static void markRewarded(GameObject& box);

  private:
    void writeTotal();
    int deliveries() const;

    Ref<GameManager> gameManager;
    bool buy = false;
};

}  // namespace cardgame
