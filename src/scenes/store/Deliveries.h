#pragma once

#include <vector>

#include "platform/core/ContentReader.h"

namespace cardgame {

struct StoreContext;

// The "deliveries" section of store.json: the delivery point on the floor, where ordered boxes appear
// side by side, and the boxes a new store finds waiting there, each full of one card product.
struct DeliveriesContent {
    Vec2 point{0};     // x and z of the first box
    float facing = 0;  // degrees about the vertical; the boxes line up along the point's right
    float spacing = 0.9f;
    Vec4 colour{1, 1, 1, 1};
    std::vector<int> opening;   // product identifiers, one full box each
    float mass = 2;             // kilograms: the throw's push sends it a few metres, not through a wall
    float carrySeconds = 0.3f;  // the move into the hands
};

DeliveriesContent readDeliveriesContent(const ContentNode& deliveries);

// One box template per card product (StoreContext::deliveryTemplates, by product identifier), and
// the boxes waiting at the delivery point, copies of them: each tagged "Box", highlighted by the aim,
// with its units under its "ProductHolder" and its product's picture on its front. A box is a rigid
// body with a lid on a hinge ("Box_Open", "Box_Close"), a shine and a countdown label that only a
// rewarded box shows (CardBoardBox). Thrown and binned boxes go under "AllObjectParent".
void buildDeliveries(StoreContext& store);

}  // namespace cardgame
