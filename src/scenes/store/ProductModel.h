#pragma once

#include "platform/scene/Runtime.h"
#include "scenes/store/Catalogue.h"

namespace cardgame {

class Placement;

// One unit of a card product, as the shelves and the delivery boxes show it: a display box tagged
// "ItemBox" with its collider, its outline (off) and the product's pack picture on its front (+Z).
// Its StoreProduct takes its copies of `record` when the scene's creation batch closes.
GameObject& makeProduct(Runtime& runtime, GameObject& parent, ProductData& record, const ProductLook& look);

// Puts `count` units straight into the slot's first places, as its recount adopts them: stock the
// scene authors into a shelf.
void stockSlot(Runtime& runtime, Placement& slot, ProductData& record, int count, const ProductLook& look);

}  // namespace cardgame
