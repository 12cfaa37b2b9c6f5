#pragma once

#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"
#include "platform/schedule/Routine.h"

namespace cardgame {

class GameObject;
class Transform;
struct TypeInfo;
// Defined by the physics runtime.
class Collider;
struct Collision;

// Base of every piece of behaviour attached to a GameObject. The runtime calls the lifecycle
// functions below at fixed points of the frame; override the ones you need.
class Component : public Object {
public:
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const TypeInfo& typeInfo() const { return *type_; }

    // A disabled component gets no updates; enabling or disabling it runs onEnable/onDisable when its
    // object is active in the hierarchy.
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    Ref<T> getComponent() const;

    // Delayed calls of this component's registered operations, by name.
    void invoke(const std::string& operation, double delaySeconds);
    void cancelInvoke(const std::string& operation);
    void cancelInvoke();
    bool isInvoking(const std::string& operation) const;

    // Routines run until their first wait at once, then resume in the frame's scheduler step.
    // They end when the object is deactivated or destroyed.
    RoutineHandle startRoutine(Routine routine);
    void stopRoutine(RoutineHandle routine);
    void stopAllRoutines();

    // Lifecycle, in the order the runtime calls it.
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void fixedUpdate() {}
    virtual void update() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onApplicationPause(bool /*paused*/) {}
    virtual void onApplicationQuit() {}

    // Pointer on this object's collider: a tap is a press and release without a drag.
    virtual void onTap() {}
    virtual void onPointerDown() {}
    virtual void onPointerDrag() {}
    virtual void onPointerUp() {}

    // Contacts of this object's colliders.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}
    virtual void onCollisionEnter(const Collision& /*collision*/) {}

protected:
    Component() = default;
    // A copy (made when a template is instantiated) keeps the enabled flag and nothing of the
    // original's identity or state in the runtime.
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;

private:
    friend class Runtime;
    friend class GameObject;
    friend class Frame;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // onEnable ran and onDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool pendingCreation_ = false;  // waiting for its creation batch to close
    size_t updateIndex_ = 0;
};

}  // namespace cardgame
