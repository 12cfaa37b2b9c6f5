#include "platform/scene/Transform.h"

#include <algorithm>
#include <stdexcept>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/scene/Runtime.h"

namespace cardgame {

// The rightmost factor acts first: scale, then rotation, then translation. With scale 2, no
// rotation and position (5, 0, 0), the point (1, 0, 0) lands at (7, 0, 0).
Mat4 Transform::localMatrix() const {
    return glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
           glm::scale(Mat4(1), localScale_);
}

void Transform::markSubtree() {
    worldStale_ = true;
    for (GameObject* child : children_) child->transform_.changed();
}

// The same sums as deriving each value from the parent's on every read, so the values do not change.
void Transform::refreshWorld() const {
    if (!worldStale_) return;
    if (parent_) {
        const Transform& p = parent_->transform_;
        p.refreshWorld();
        world_ = p.world_ * localMatrix();
        worldRotation_ = glm::normalize(p.worldRotation_ * localRotation_);
        worldScale_ = p.worldScale_ * localScale_;
    } else {
        world_ = localMatrix();
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

Mat4 Transform::localToWorld() const {
    refreshWorld();
    return world_;
}

Vec3 Transform::position() const {
    return parent_ ? Vec3(parent_->transform_.localToWorld() * Vec4(localPosition_, 1)) : localPosition_;
}

void Transform::setPosition(const Vec3& p) {
    localPosition_ = parent_ ? Vec3(glm::inverse(parent_->transform_.localToWorld()) * Vec4(p, 1)) : p;
    changed();
}

Quat Transform::rotation() const {
    refreshWorld();
    return worldRotation_;
}

void Transform::setRotation(const Quat& q) {
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->transform_.rotation()) * q) : glm::normalize(q);
    changed();
}

void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}

Vec3 Transform::lossyScale() const {
    refreshWorld();
    return worldScale_;
}

void Transform::translate(const Vec3& by, Space space) {
    // The offset is rotated but not scaled, so it is a distance in world units even under a scaled
    // parent.
    setPosition(position() + (space == Space::Self ? rotation() * by : by));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat turn = math::fromEuler(eulerDegrees);
    // Multiplying on the right turns about the object's own axes; multiplying on the left turns
    // about the world's.
    if (space == Space::Self)
        setLocalRotation(localRotation_ * turn);
    else
        setRotation(turn * rotation());
}

void Transform::rotateAround(const Vec3& point, const Vec3& axis, float degrees) {
    // An axis of almost no length cannot be normalized, so the call does nothing.
    if (glm::length(axis) < 1e-6f) return;
    const Quat turn = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    setPosition(point + turn * (position() - point));
    setRotation(turn * rotation());
}

void Transform::lookAt(const Vec3& target, const Vec3& up) {
    const Vec3 direction = target - position();
    // With the target at the object's own position there is no direction to face, and the rotation
    // stays as it is.
    if (glm::length(direction) > 1e-6f) setRotation(math::lookRotation(direction, up));
}

Ref<GameObject> Transform::parent() const {
    if (!parent_ || owner_->isTemplate_) return {};
    return Ref<GameObject>(parent_);
}

bool Transform::isChildOf(const GameObject& ancestor) const {
    // The walk starts at the parent, so an object is not its own child; setParent tests that case
    // separately.
    for (const GameObject* p = parent_; p; p = p->transform_.parent_)
        if (p == &ancestor) return true;
    return false;
}

void Transform::setParent(GameObject* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    if (newParent == owner_ || (newParent && newParent->transform_.isChildOf(*owner_)))
        throw std::invalid_argument("cannot make '" + owner_->name() + "' a child of itself or of its own child");
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();

    Runtime& runtime = owner_->runtime();
    if (parent_)
        std::erase(parent_->transform_.children_, owner_);
    else
        runtime.removeRoot(*owner_);
    parent_ = newParent;
    root_ = !newParent;
    if (parent_)
        parent_->transform_.children_.push_back(owner_);
    else
        runtime.addRoot(*owner_);
    changed();

    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        const Vec3 parentScale = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
        for (int i = 0; i < 3; ++i)
            localScale_[i] = parentScale[i] != 0 ? worldScale[i] / parentScale[i] : worldScale[i];
        changed();
    }
    runtime.activeChanged(*owner_, owner_->notifiedActive_);
}

Ref<GameObject> Transform::child(int index) const {
    if (index < 0 || index >= childCount())
        throw std::out_of_range("'" + owner_->name() + "' has no child " + std::to_string(index) + " (it has " +
                                std::to_string(childCount()) + ")");
    return Ref<GameObject>(children_[index]);
}

int Transform::siblingIndex() const {
    const auto& list = parent_ ? parent_->transform_.children_ : owner_->runtime().roots();
    auto it = std::find(list.begin(), list.end(), owner_);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) {
        Runtime& runtime = owner_->runtime();
        runtime.removeRoot(*owner_);
        runtime.addRoot(*owner_, index);
        return;
    }
    auto& list = parent_->transform_.children_;
    std::erase(list, owner_);
    // The object is already out of the list, so the index is its final place: moving A to 1 in [A,
    // B, C] gives [B, A, C]. Clamping lets setAsLastSibling pass a huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, owner_);
}

// Each turn matches one name among the direct children and the first match wins, with no return to
// a later sibling of the same name. An empty path gives the object itself.
Ref<GameObject> Transform::find(std::string_view path) const {
    const GameObject* current = owner_;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* c : current->transform_.children_)
            if (c->name() == name) {
                next = c;
                break;
            }
        if (!next) return {};
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return Ref<GameObject>(const_cast<GameObject*>(current));
}

}  // namespace cardgame
