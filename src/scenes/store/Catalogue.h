#pragma once

#include <string>
#include <vector>

#include "platform/core/ContentReader.h"
#include "store/Catalogue.h"

namespace cardgame {

// The "catalogue" section of store.json: every product by its identifier, which is its place in the
// list. Identifiers 1 to 10 are card products sold in delivery boxes; 0 and those after 10 are the
// shelf furniture, "Small_Shelf" or "Large_Shelf", ordered the same way and delivered one at a time.
//   {"id": 1, "name": "Ember Booster", "cost": 4, "price": 6, "marketValue": 7, "slider": [2, 14],
//    "licence": false, "perBox": 8, "picture": "pack Ember"}
// A shelf has no "perBox". The picture is painted from its name, and is both the price panel's picture
// and the pack picture of the product. The profit starts as price minus cost.
// "unit": how one unit of a card product looks: a display box of `size` (metres) in `colour`, printed
// with `boxTexture` and the product's picture (each product its own print), with its foil pack picture
// on the front, the face a shelf shows to the aisle; `packGloss` is the foil's shine.
struct ProductLook {
    Vec3 size{0.2f, 0.15f, 0.17f};
    Vec4 colour{1, 1, 1, 1};
    std::string boxTexture = "pack box";
    float gloss = 0;
    float packGloss = 0;
};

struct CatalogueContent {
    ProductLook unit;
    std::vector<CatalogueItem> items;

    // The item of a product identifier; null when there is none.
    const CatalogueItem* find(int id) const;
};

CatalogueContent readCatalogueContent(const ContentNode& catalogue);

}  // namespace cardgame
