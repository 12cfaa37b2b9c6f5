#include "store/FirstPersonController.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/input/MovementAxes.h"
#include "platform/physics/CharacterMotion.h"
#include "platform/physics/PhysicsSceneSync.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RaycastFilter.h"

namespace cardgame {

void FirstPersonController::describe(TypeBuilder<FirstPersonController>& t) {
    t.name("FirstPersonController");
    t.field("moveSpeed", &FirstPersonController::moveSpeed);
    t.field("lookDegreesPerPixel", &FirstPersonController::lookDegreesPerPixel);
    t.field("roomMin", &FirstPersonController::roomMin);
    t.field("roomMax", &FirstPersonController::roomMax);
    t.field("bodyRadius", &FirstPersonController::bodyRadius);
    t.field("bodyHeight", &FirstPersonController::bodyHeight);
    t.field("head", &FirstPersonController::head);
    t.field("joystick", &FirstPersonController::joystick);
    t.field("lookArea", &FirstPersonController::lookArea);
    t.field("controls", &FirstPersonController::controls);
}

void FirstPersonController::update() {
    if (controls && !controls->activeInHierarchy()) {
        // A drag that began before the controls went away must not turn the view when they return.
        if (lookArea) lookArea->takeDelta();
        return;
    }
    Input& input = runtime().service<Input>();
    const float dt = static_cast<float>(runtime().clock().deltaTime());

    Vec2 move = movementAxes(input);
    if (joystick) move += joystick->value();
    if (glm::length(move) > 1) move = glm::normalize(move);
    if (move != Vec2(0)) {
        Transform& body = transform();
        Vec3 forward = body.forward();
        forward.y = 0;
        forward = glm::length(forward) > 0 ? glm::normalize(forward) : math::kForward;
        const Vec3 right = glm::cross(math::kUp, forward);
        const Vec3 from = body.position();
        const Vec3 to = insideRoom(from + (right * move.x + forward * move.y) * moveSpeed * dt);
        body.setPosition(insideRoom(walk(from, to - from)));
    }

    float turn = 0;
    if (input.keyHeld("Q")) turn -= keyTurnDegrees * dt;
    if (input.keyHeld("E")) turn += keyTurnDegrees * dt;
    Vec2 drag = lookArea ? lookArea->takeDelta() : Vec2(0);
    Look(turn + drag.x * lookDegreesPerPixel, drag.y * lookDegreesPerPixel);
}

Vec3 FirstPersonController::walk(const Vec3& from, const Vec3& motion) {
    PhysicsWorld& physics = runtime().service<PhysicsWorld>();
    if (!physics.scene()) return from + motion;
    CharacterShape shape;
    shape.radius = bodyRadius;
    shape.height = bodyHeight;
    RaycastFilter own;
    own.ignore.emplace_back(&gameObject());
    return moveCharacter(physics, shape, from, motion, physics.scene()->bodyFilter(own));
}

Vec3 FirstPersonController::insideRoom(Vec3 p) const {
    p.x = std::clamp(p.x, roomMin.x, roomMax.x);
    p.z = std::clamp(p.z, roomMin.y, roomMax.y);
    return p;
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
