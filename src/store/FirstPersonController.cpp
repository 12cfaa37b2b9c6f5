/*
 * Each frame it merges keys and touch into one movement and one turn. Movement is applied to the
 * body's position and clamped to the room; the turn goes through Look(), which yaws the body and
 * pitches the head. The joystick, look area and head are optional references, tested before use.
 */
#include "store/FirstPersonController.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/MovementAxes.h"

namespace cardgame {

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& t) {
    t.name("FirstPersonController");
    t.field("moveSpeed", &FirstPersonController::moveSpeed);
    t.field("lookDegreesPerPixel", &FirstPersonController::lookDegreesPerPixel);
    t.field("roomMin", &FirstPersonController::roomMin);
    t.field("roomMax", &FirstPersonController::roomMax);
    t.field("head", &FirstPersonController::head);
    t.field("joystick", &FirstPersonController::joystick);
    t.field("lookArea", &FirstPersonController::lookArea);
}

void FirstPersonController::update() {
    Input& input = runtime().service<Input>();
    const float dt = static_cast<float>(runtime().clock().deltaTime());

    Vec2 move = movementAxes(input);
    if (joystick) move += joystick->value();
    // Keys and stick add up, so the sum is cut back to length 1: (1, 1) becomes about (0.71,
    // 0.71), and diagonals are no faster. Shorter stick pushes keep their length and walk slower.
    if (glm::length(move) > 1) move = glm::normalize(move);
    if (move != Vec2(0)) {
        Transform& body = transform();
        Vec3 forward = body.forward();
        forward.y = 0;
        // Flattened and rescaled so a tilted body still walks at full speed; a body facing
        // straight up or down has no flat direction left, hence the fallback.
        forward = glm::length(forward) > 0 ? glm::normalize(forward) : math::kForward;
        const Vec3 right = glm::cross(math::kUp, forward);
        Vec3 p = body.position() + (right * move.x + forward * move.y) * moveSpeed * dt;
        p.x = std::clamp(p.x, roomMin.x, roomMax.x);
        p.z = std::clamp(p.z, roomMin.y, roomMax.y);
        body.setPosition(p);
    }

    float turn = 0;
    if (input.keyHeld("Q")) turn -= keyTurnDegrees * dt;
    if (input.keyHeld("E")) turn += keyTurnDegrees * dt;
    Vec2 drag = lookArea ? lookArea->takeDelta() : Vec2(0);
    // The drag is already a distance covered since the last frame, so unlike the keys it is not
    // multiplied by dt.
    Look(turn + drag.x * lookDegreesPerPixel, drag.y * lookDegreesPerPixel);
}

void FirstPersonController::Look(float yawDegrees, float pitchDegrees) {
    if (yawDegrees != 0) transform().rotate({0, yawDegrees, 0}, Space::World);
    if (pitchDegrees != 0 && head) {
        // Read the pitch back from the head, so a turn made from outside (a script's aim) holds.
        float pitch = head->transform().localEulerAngles().x;
        // Angles above 180 stand for negative ones: 350 becomes -10. Without this the clamp would
        // throw such a view to 80.
        if (pitch > 180) pitch -= 360;
        pitch = std::clamp(pitch + pitchDegrees, -80.0f, 80.0f);
        head->transform().setLocalEulerAngles({pitch, 0, 0});
    }
}

}  // namespace cardgame
