#pragma once

#include <string>

#include "scenes/WidgetSpec.h"

namespace cardgame {

struct StoreContext;

// The "sign" section of store.json: the shop's open/closed board hanging inside a shop window, read
// from the shop. Its closed face looks into the shop; turned by `openRotation` it shows the open one.
struct SignContent {
    Vec3 at{-3.6f, 1.9f, 6.7f};
    float facing = 0;  // degrees about the vertical; 0 reads for a player looking toward the door
    Vec2 size{1, 0.45f};
    Vec4 colour{1, 1, 1, 1};
    std::string closedText = "CLOSED";
    Vec4 closedColour{0.8f, 0.1f, 0.1f, 1};
    std::string openText = "OPEN";
    Vec4 openColour{0.1f, 0.6f, 0.2f, 1};
    float textSize = 0.2f;
    Vec3 openRotation{0, 180, 0};
    Vec3 closedRotation{0, 0, 0};
    float turnSeconds = 0.6f;
    float reach = 4;    // how near the aim must be for the sign's button to show
    WidgetSpec button;  // ShopStatusBtn, on the HUD
};

SignContent readSignContent(const ContentNode& sign);

// The sign (its StatusToogle, its collider and the outline the aim lights) and ShopStatusBtn, shown
// while the aim is on the sign, whose press toggles the shop.
void buildSign(StoreContext& store);

}  // namespace cardgame
