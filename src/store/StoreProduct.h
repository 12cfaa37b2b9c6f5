#pragma once

#include <string>

#include "platform/render/Outline.h"
#include "platform/scene/Runtime.h"
#include "store/ProductData.h"

namespace cardgame {

class CashierDesk;
class DetectCollision;
class GameManager;
class NPC;

// A physical product (a box of card packs): in a delivery box, in a shelf slot, in a customer's
// hands or on the checkout counter. Its copies of the record are taken when it is created and are what
// slots and boxes read; a later price change alters the record, never these copies.
class StoreProduct : public Component {
  public:
    // The record; set in the template or by the builder. It lives for the whole run.
    ProductData* productData = nullptr;
    std::string Product_Name;
    int Product_ID = 0;
    int Product_Cost = 0;
    int Product_Price = 0;
    int Product_Profit = 0;
    bool IsCheckOut = false;
    Ref<Outline> productOutline;
    Ref<NPC> npc;  // the customer who laid it on the checkout counter

    static void describe(TypeBuilder<StoreProduct>& t);

    void awake() override;
    void start() override;
    void onEnable() override;
    void onTap() override;
    void onApplicationQuit() override;

    void OutlineSetUp(const Vec4& c, bool en);
    // Scans this product into the current sale when it lies on the checkout counter.
    void CheckOut();

  private:
    Ref<GameManager> gameManager;
    Ref<DetectCollision> detect;
    Ref<CashierDesk> cashierDesk;
};

}  // namespace cardgame
