#pragma once

#include <memory>

#include "platform/input/PointerTargets.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class Component;
class GameObject;
class Input;
class Runtime;

// Hands each frame's pointer and typing to the widgets and then to the scene's colliders, right after
// the input is sampled. A press goes to the widgets first. One that went down on no widget picks the
// object whose collider is first along the main camera's ray; that object's components get
// onPointerDown, then onPointerDrag on every later frame the pointer stays down, and onPointerUp at
// the release. If the press never became a drag and no widget lies under the release, they also get
// onTap. The calls go to the components of the collider's own object (not its parents' or
// children's) while it is active, enabled or not, as contact calls do, so that a disabled component
// can switch itself on when it is tapped. The wheel goes to the widgets under the pointer.
class TapRouter {
  public:
    explicit TapRouter(Runtime& runtime);
    ~TapRouter();
    TapRouter(const TapRouter&) = delete;
    TapRouter& operator=(const TapRouter&) = delete;

    // Replaces what the router asks about the point under the pointer; null restores the scene's.
    void setTargets(std::unique_ptr<PointerTargets> targets);
    PointerTargets& targets() { return *targets_; }

    // The object the current press went down on; null when it went down on nothing or a widget.
    Ref<GameObject> pressed() const { return pressed_; }

    void route(const Input& input);

  private:
    void send(const Ref<GameObject>& target, void (Component::*call)());

    Runtime& runtime_;
    std::unique_ptr<PointerTargets> targets_;
    Ref<GameObject> pressed_;
};

}  // namespace cardgame
