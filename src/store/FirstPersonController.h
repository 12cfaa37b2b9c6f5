#pragma once

#include "platform/scene/Runtime.h"
#include "store/TouchJoystick.h"

namespace cardgame {

// Walks the player's body over the store floor and turns the view: keys (WASD or arrows) or the
// on-screen stick to move, a drag on the look area to look, Q and E to turn.
//
// The body is an upright capsule standing on the object's position. It slides along the room's and
// the furniture's colliders (walls, shelves, counter, desk, boxes lying on the floor, which it does
// not push) and is never moved up or down; triggers and the colliders under its own object (a
// carried box) never stop it. The room's rectangle is the last bound.
class FirstPersonController : public Component {
  public:
    float moveSpeed = 3.0f;  // metres per second
    float lookDegreesPerPixel = 0.15f;
    float keyTurnDegrees = 90.0f;  // per second with Q and E
    Vec2 roomMin{-10, -10};        // walkable floor on X and Z, inside the walls
    Vec2 roomMax{10, 10};
    float bodyRadius = 0.3f;
    float bodyHeight = 1.8f;
    Ref<GameObject> head;  // pitches; the body yaws
    Ref<TouchJoystick> joystick;
    Ref<TouchLookArea> lookArea;
    // The movement and look controls: while they are hidden (at the desk, at the counter, behind a
    // full-screen panel) keys and drags move and turn nothing. Unset, they always act.
    Ref<GameObject> controls;

    static void describe(TypeBuilder<FirstPersonController>& t);

    void update() override;

    // Turns the view by yaw and pitch in degrees (pitch kept within ±80).
    void Look(float yawDegrees, float pitchDegrees);

  private:
    Vec3 walk(const Vec3& from, const Vec3& motion);
    Vec3 insideRoom(Vec3 p) const;
};

}  // namespace cardgame
