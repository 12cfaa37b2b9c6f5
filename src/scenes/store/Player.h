#pragma once

#include "scenes/WidgetSet.h"

namespace cardgame {

struct StoreContext;

// The "player" section of store.json: where the player starts, how high the eyes are, how fast the
// body walks and turns, how close to a wall it may come, and the on-screen stick and look area.
struct PlayerContent {
    Vec3 start{0, 0, -3};
    float eyeHeight = 1.6f;
    float moveSpeed = 3;      // metres per second
    float wallMargin = 0.4f;  // the closest the body comes to a wall, metres
    float lookDegreesPerPixel = 0.15f;
    float turnDegreesPerSecond = 90;  // with Q and E
    float joystickRadius = 120;       // canvas units of drag for a full push
    WidgetSet controls;               // LookArea, Joystick and on it Knob
};

PlayerContent readPlayerContent(const ContentNode& player);

// The player's body with its eye camera, and the touch controls that move it, under everything else
// on the HUD. Runs before the HUD's own builder for that reason.
void buildPlayer(StoreContext& store);

}  // namespace cardgame
