#pragma once

// Template members of Runtime that need the scene types.

namespace cardgame {

template <class T>
Ref<T> Runtime::findObjectOfType(bool includeInactive) const {
    for (GameObject* object : sceneObjects(includeInactive))
        if (auto found = object->getComponent<T>()) return found;
    return {};
}

template <class T>
std::vector<Ref<T>> Runtime::findObjectsOfType(bool includeInactive) const {
    std::vector<Ref<T>> out;
    for (GameObject* object : sceneObjects(includeInactive))
        for (auto& c : object->getComponents<T>()) out.push_back(c);
    return out;
}

}  // namespace cardgame
