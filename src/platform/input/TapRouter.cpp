#include "platform/input/TapRouter.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/SceneHitTest.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

TapRouter::TapRouter(Runtime& runtime)
    : runtime_(runtime), hitTest_(std::make_unique<SceneHitTest>(runtime)) {}

TapRouter::~TapRouter() = default;

void TapRouter::setHitTest(std::unique_ptr<PointerHitTest> hitTest) {
    hitTest_ = hitTest ? std::move(hitTest) : std::make_unique<SceneHitTest>(runtime_);
}

void TapRouter::route(const Input& input) {
    const Vec2 point = input.pointerPosition();
    if (input.pointerWentDown()) {
        pressed_ = nullptr;
        const Vec2 at = input.pressPosition();
        if (!hitTest_->widgetAt(at)) pressed_ = hitTest_->objectAt(at);
        send(pressed_, &Component::onPointerDown);
        return;
    }
    if (input.pointerHeld()) {
        send(pressed_, &Component::onPointerDrag);
        return;
    }
    if (input.pointerWentUp()) {
        const Ref<GameObject> target = std::exchange(pressed_, nullptr);
        send(target, &Component::onPointerUp);
        if (!input.pointerDragged() && target && !hitTest_->widgetAt(point)) send(target, &Component::onTap);
    }
}

void TapRouter::send(const Ref<GameObject>& target, void (Component::*call)()) {
    GameObject* object = target.get();
    if (!object || !object->activeInHierarchy()) return;
    // A handler may add, remove or disable components, or destroy the object: walk a snapshot and
    // look at each one again just before its call.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const auto& ref : components)
        if (Component* c = ref.get(); c && c->isActiveAndEnabled()) (c->*call)();
}

}  // namespace cardgame
