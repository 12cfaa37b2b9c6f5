#include "store/AimButton.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Camera.h"
#include "store/DetectCollision.h"

namespace cardgame {

void AimButton::describe(TypeBuilder<AimButton>& t) {
    t.name("AimButton");
    t.field("button", &AimButton::button);
    t.field("reach", &AimButton::reach);
}

void AimButton::start() {
    detectCollision = DetectCollision::instance(runtime());
}

void AimButton::update() {
    if (!button) return;
    const bool show = aimed();
    if (button->activeSelf() != show) button->setActive(show);
}

// Only in free aim: carrying a box or standing at a desk, the button would act behind the player's back.
bool AimButton::aimed() const {
    const Ref<Camera> camera = Camera::main(runtime());
    if (!camera || !detectCollision || !detectCollision->isdetect || detectCollision->ispikBox) return false;
    const Transform& eye = camera->transform();
    const auto hit = runtime().service<PhysicsWorld>().raycast(Ray{eye.position(), eye.forward()}, reach,
                                                               TriggerHits::Ignore);
    return hit && &hit->gameObject() == &gameObject();
}

}  // namespace cardgame
