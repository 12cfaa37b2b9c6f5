#pragma once

#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;

enum class Space { World, Self };

// Placement of a GameObject in its parent's space, and the hierarchy. World values are derived from
// the parents and kept until something above or at this node changes (a change marks the whole
// subtree), so a read costs one step up the tree at most once per change.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local placement.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    Quat localRotation() const { return localRotation_; }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        changed();
    }
    Vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = math::fromEuler(degrees);
        changed();
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }

    // World placement.
    Vec3 position() const;
    void setPosition(const Vec3& p);
    Quat rotation() const;
    void setRotation(const Quat& q);
    Vec3 eulerAngles() const { return math::toEuler(rotation()); }
    void setEulerAngles(const Vec3& degrees) { setRotation(math::fromEuler(degrees)); }
    void setPositionAndRotation(const Vec3& p, const Quat& q);
    Vec3 lossyScale() const;

    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }

    Mat4 localMatrix() const;
    Mat4 localToWorld() const;
    Mat4 worldToLocal() const { return glm::inverse(localToWorld()); }
    Vec3 transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1)); }
    Vec3 inverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1)); }
    Vec3 transformDirection(const Vec3& d) const { return rotation() * d; }
    Vec3 inverseTransformDirection(const Vec3& d) const { return glm::inverse(rotation()) * d; }

    void translate(const Vec3& by, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotateAround(const Vec3& point, const Vec3& axis, float degrees);
    void lookAt(const Vec3& target, const Vec3& up = math::kUp);

    // Hierarchy. A null parent puts the object at the scene root. With keepWorld the object stays where
    // it is on screen; without it, its local values are kept and it moves with its new parent.
    Ref<GameObject> parent() const;
    // No parent: world values are the local ones. Cheaper than parent() on the hot paths.
    bool isRoot() const { return root_; }
    void setParent(GameObject* parent, bool keepWorld = true);
    void setParent(const Ref<GameObject>& parent, bool keepWorld = true) { setParent(parent.get(), keepWorld); }
    int childCount() const { return static_cast<int>(children_.size()); }
    Ref<GameObject> child(int index) const;
    const std::vector<GameObject*>& children() const { return children_; }
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsFirstSibling() { setSiblingIndex(0); }
    void setAsLastSibling() { setSiblingIndex(1 << 30); }
    bool isChildOf(const GameObject& ancestor) const;
    // A descendant by name or by a path of names ("Panel/Button").
    Ref<GameObject> find(std::string_view path) const;

private:
    friend class Runtime;
    friend class GameObject;

    // Marks this node's world values, and those of everything under it, to be derived again. A node
    // whose world values are stale has stale descendants, so the walk stops at one already marked.
    // Inline for the common case, a node already marked: tweens and agents set thousands a frame.
    void changed() {
        if (!worldStale_) markSubtree();
    }
    void markSubtree();
    void refreshWorld() const;

    GameObject* owner_;
    GameObject* parent_ = nullptr;
    // What a move reads and writes, in one aligned 16-byte block and so in one cache line: the local
    // position, the mark, and whether there is a parent.
    alignas(16) Vec3 localPosition_{0};
    mutable bool worldStale_ = true;
    bool root_ = true;  // parent_ == nullptr
    Quat localRotation_ = math::identity();
    Vec3 localScale_{1};
    std::vector<GameObject*> children_;

    mutable Mat4 world_{1};
    mutable Quat worldRotation_ = math::identity();
    mutable Vec3 worldScale_{1};
};

}  // namespace cardgame
