#include "platform/input/TapRouter.h"

#include <vector>

#include "platform/input/Input.h"
#include "platform/input/ScenePointerTargets.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

TapRouter::TapRouter(Runtime& runtime)
    : runtime_(runtime), targets_(std::make_unique<ScenePointerTargets>(runtime)) {}

TapRouter::~TapRouter() = default;

void TapRouter::setTargets(std::unique_ptr<PointerTargets> targets) {
    targets_ = targets ? std::move(targets) : std::make_unique<ScenePointerTargets>(runtime_);
}

void TapRouter::route(const Input& input) {
    if (!input.typedText().empty()) targets_->typeText(input.typedText());
    if (input.keyWentDown("Backspace")) targets_->backspace();
    if (input.keyWentDown("Return") || input.keyWentDown("Keypad Enter")) targets_->submit();

    const Vec2 point = input.pointerPosition();
    if (input.wheelDelta() != Vec2(0)) targets_->wheelWidgets(point, input.wheelDelta());
    if (input.pointerWentDown()) {
        const Vec2 at = input.pressPosition();
        pressed_ = nullptr;
        if (!targets_->pressWidgets(at)) pressed_ = targets_->objectAt(at);
        if (point != at) targets_->moveWidgets(point);
        send(pressed_, &Component::onPointerDown);
        return;
    }
    if (input.pointerHeld()) {
        if (input.pointerDelta() != Vec2(0)) targets_->moveWidgets(point);
        send(pressed_, &Component::onPointerDrag);
        return;
    }
    if (input.pointerWentUp()) {
        targets_->releaseWidgets(point);
        const Ref<GameObject> target = std::exchange(pressed_, nullptr);
        send(target, &Component::onPointerUp);
        if (!input.pointerDragged() && target && !targets_->widgetAt(point)) send(target, &Component::onTap);
    }
}

void TapRouter::send(const Ref<GameObject>& target, void (Component::*call)()) {
    GameObject* object = target.get();
    if (!object || !object->activeInHierarchy()) return;
    // A handler may add or remove components, or destroy the object: walk a snapshot and look at
    // each one again just before its call.
    std::vector<Ref<Component>> components;
    for (const auto& c : object->components()) components.emplace_back(c.get());
    for (const auto& ref : components) {
        // Checked before each call, because an earlier handler may have deactivated the object;
        // the remaining components are then skipped.
        if (!object->activeInHierarchy()) return;
        if (Component* c = ref.get()) (c->*call)();
    }
}

}  // namespace cardgame
