/*
 * Works out an object's path and effective active state by walking up its parents, so neither is
 * stored and reparenting needs no update here.
 */
#include "platform/scene/GameObject.h"

namespace cardgame {

GameObject::~GameObject() = default;

std::string GameObject::path() const {
    std::string out = name_;
    for (const GameObject* p = transform_.parent_; p && !p->isTemplate_; p = p->transform_.parent_) {
        // A root named "(templates)" is left out of the path.
        if (!p->transform_.parent_ && p->name_ == "(templates)") break;
        out = p->name_ + "/" + out;
    }
    return out;
}

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->transform_.parent_)
        if (!o->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    // Set before the runtime is notified, so activeInHierarchy() already gives the new answer.
    activeSelf_ = active;
    runtime().activeChanged(*this, !active);
}

}  // namespace cardgame
