#pragma once

#include <string>

#include "platform/scene/Ref.h"
#include "platform/ui/Sprite.h"

namespace cardgame {

class GameObject;

// The record of one product of the catalogue, shared by the order desk, the shelves, the price panel
// and the checkout. Records belong to the run (see Catalogue), so a price set in the price panel
// stays for as long as the application runs and is never saved. Holders keep plain pointers to them:
// a record outlives every scene and every object that points at it.
struct ProductData {
    Sprite Product_Img;
    std::string ProductName;
    int Product_ID = 0;
    int Product_Cost = 0;
    int Product_Price = 0;
    int Product_Profit = 0;
    int Product_MarketValue = 0;
    int Product_MaxValue = 0;
    int Product_MinValue = 0;
    bool isLicence = true;
    // A template of the product's object; nothing in the game reads it.
    Ref<GameObject> SpawnProduct;
};

}  // namespace cardgame
