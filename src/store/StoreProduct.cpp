#include "store/StoreProduct.h"

#include "core/GameManager.h"
#include "store/CashierDesk.h"
#include "store/DetectCollision.h"
#include "store/NPC.h"

namespace cardgame {

void StoreProduct::describe(TypeBuilder<StoreProduct>& t) {
    t.name("StoreProduct");
    t.field("productData", [](const StoreProduct& p) {
        return p.productData ? std::to_string(p.productData->Product_ID) + " " + p.productData->ProductName
                             : std::string();
    });
    t.field("Product_Name", &StoreProduct::Product_Name);
    t.field("Product_ID", &StoreProduct::Product_ID);
    t.field("Product_Cost", &StoreProduct::Product_Cost);
    t.field("Product_Price", &StoreProduct::Product_Price);
    t.field("Product_Profit", &StoreProduct::Product_Profit);
    t.field("IsCheckOut", &StoreProduct::IsCheckOut);
    t.field("productOutline", &StoreProduct::productOutline);
    t.field("gameManager", &StoreProduct::gameManager);
    t.field("detect", &StoreProduct::detect);
    t.field("cashierDesk", &StoreProduct::cashierDesk);
    t.field("npc", &StoreProduct::npc);
    t.operation("CheckOut", &StoreProduct::CheckOut);
}

void StoreProduct::awake() {
    if (!productData) return;
    Product_ID = productData->Product_ID;
    Product_Name = productData->ProductName;
    Product_Cost = productData->Product_Cost;
    Product_Price = productData->Product_Price;
    Product_Profit = productData->Product_Profit;
}

void StoreProduct::start() {
    gameManager = GameManager::instance(runtime());
    detect = DetectCollision::instance(runtime());
    cashierDesk = CashierDesk::instance(runtime());
}

void StoreProduct::onEnable() { cashierDesk = CashierDesk::instance(runtime()); }

void StoreProduct::onTap() {
    if (gameManager && gameManager->ItenScanFx) gameManager->ItenScanFx->play();
    CheckOut();
}

// A product left on the counter is put away with the thrown boxes.
void StoreProduct::onApplicationQuit() {
    if (!IsCheckOut) return;
    if (detect && detect->AllObjectParent) transform().setParent(detect->AllObjectParent);
    gameObject().setActive(false);
}

void StoreProduct::CheckOut() {
    // A product on a shelf only plays the scan cue; a scanned one is no longer on the counter.
    if (!IsCheckOut) return;
    // The player cannot leave the counter in the middle of a sale.
    if (detect && detect->Leave_ChashierDesk) detect->Leave_ChashierDesk->setActive(false);
    if (!cashierDesk) return;
    if (cashierDesk->leaveBtn) cashierDesk->leaveBtn->setActive(false);
    gameObject().setActive(false);
    if (cashierDesk->Buyed_Paret) transform().setParent(cashierDesk->Buyed_Paret);
    if (productData) cashierDesk->TotalCount(*productData);
    cashierDesk->BuyProduct(npc);
}

void StoreProduct::OutlineSetUp(const Vec4& c, bool en) {
    if (!productOutline) return;
    productOutline->setColour(c);
    productOutline->setEnabled(en);
}

}  // namespace cardgame
