#pragma once

// Template members of GameObject and Component; they need the Runtime.

#include "platform/scene/Runtime.h"

namespace cardgame {

template <class T, class... Args>
T& GameObject::addComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "addComponent takes a Component type");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    const TypeInfo& type = runtime().types().template get<T>();
    runtime().attachComponent(*this, std::move(component), type);
    return ref;
}

template <class T>
Ref<T> GameObject::getComponent() const {
    for (const auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get())) return Ref<T>(found);
    return {};
}

template <class T>
std::vector<Ref<T>> GameObject::getComponents() const {
    std::vector<Ref<T>> out;
    for (const auto& c : components_)
        if (auto* found = dynamic_cast<T*>(c.get())) out.push_back(Ref<T>(found));
    return out;
}

template <class T>
void GameObject::collectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const {
    if (!includeInactive && !activeInHierarchy()) return;
    for (const auto& c : components_) {
        if (auto* found = dynamic_cast<T*>(c.get())) {
            out.push_back(Ref<T>(found));
            if (firstOnly) return;
        }
    }
    for (GameObject* child : transform_.children()) {
        child->collectInChildren(out, includeInactive, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

template <class T>
Ref<T> GameObject::getComponentInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    collectInChildren(out, includeInactive, true);
    return out.empty() ? Ref<T>() : out.front();
}

template <class T>
std::vector<Ref<T>> GameObject::getComponentsInChildren(bool includeInactive) const {
    std::vector<Ref<T>> out;
    collectInChildren(out, includeInactive, false);
    return out;
}

template <class T>
Ref<T> GameObject::getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent_)
        if (auto found = o->getComponent<T>()) return found;
    return {};
}

template <class T>
Ref<T> Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace cardgame
