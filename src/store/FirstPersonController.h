#pragma once

#include "platform/scene/Runtime.h"
#include "store/TouchJoystick.h"

namespace cardgame {

// Walks the player's body over the store floor and turns the view: keys (WASD or arrows) or the
// on-screen stick to move, a drag on the look area to look. The body stays inside the room.
class FirstPersonController : public Component {
public:
    float moveSpeed = 3.0f;         // metres per second
    float lookDegreesPerPixel = 0.15f;
    float keyTurnDegrees = 90.0f;   // per second with Q and E
    Vec2 roomMin{-10, -10};         // walkable floor on X and Z, inside the walls
    Vec2 roomMax{10, 10};
    Ref<GameObject> head;           // pitches; the body yaws
    Ref<TouchJoystick> joystick;
    Ref<TouchLookArea> lookArea;

    static void describe(TypeBuilder<FirstPersonController>& t);

    void update() override;

    // Turns the view by yaw and pitch in degrees (pitch kept within ±80).
    void Look(float yawDegrees, float pitchDegrees);
};

}  // namespace cardgame
