#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"

namespace cardgame {

// A node of the scene graph: name, tag, active flag, Transform, ordered children and the components
// it owns.
class GameObject final : public Object {
public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    // Path of names from the root ("Canvas/HUD/CashTxt").
    std::string path() const;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Adds a component. On an active object its creation and activation calls run at once, unless a
    // creation batch is open (scene building, instantiation), which runs them when it closes.
    template <class T, class... Args>
    T& addComponent(Args&&... args);

    template <class T>
    Ref<T> getComponent() const;
    template <class T>
    std::vector<Ref<T>> getComponents() const;
    template <class T>
    Ref<T> getComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> getComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> getComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    bool survivesLoads() const { return survivesLoads_; }
    bool isTemplate() const { return isTemplate_; }

private:
    friend class Runtime;
    friend class Transform;
    friend class Frame;

    explicit GameObject(std::string name) : name_(std::move(name)), transform_(*this) {}
    void attach(std::unique_ptr<Component> component, const TypeInfo& type);
    template <class T>
    void collectInChildren(std::vector<Ref<T>>& out, bool includeInactive, bool firstOnly) const;

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool survivesLoads_ = false;
    bool isTemplate_ = false;
    bool destroyPending_ = false;
    bool destroying_ = false;
    bool notifiedActive_ = false;  // what its components were last told: active in hierarchy or not
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    size_t storageIndex_ = 0;
};

}  // namespace cardgame

#include "platform/scene/GameObject.inl"
