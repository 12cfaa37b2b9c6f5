#include "store/StoreProduct.h"

#include "core/GameManager.h"
#include "store/DetectCollision.h"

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
}

void StoreProduct::OutlineSetUp(const Vec4& c, bool en) {
    if (!productOutline) return;
    productOutline->setColour(c);
    productOutline->setEnabled(en);
}

}  // namespace cardgame
