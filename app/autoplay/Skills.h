#pragma once

#include <functional>
#include <string>

#include "autoplay/ScreenReader.h"
#include "autoplay/TaskList.h"
#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"

namespace cardgame::autoplay {

// A player's moves, each a task that plays one step a frame through the player's own input: walking
// (the forward key held while the view turns along the way), looking, and tapping what shows on the
// screen. A move that cannot be made reports why through `fail`.
class Skills {
  public:
    using Fail = std::function<void(const std::string&)>;

    Skills(Runtime& runtime, ScreenReader& screen, Fail fail);

    GameObject& player() const;
    Vec3 playerPosition() const;

    // Walks the floor to the point, round what stands in the way; straight there when asked (from
    // a place off the customers' floor, such as behind the counter).
    TaskList::Task walkTo(Vec3 goal, bool straight = false);
    // Turns the view to a world point.
    TaskList::Task lookAt(Vec3 point);
    // Taps the shown control of that name; waits up to `patience` seconds for it to show and
    // for anything over it to go.
    TaskList::Task press(std::string name, double patience = 10);
    // Taps a control of a scrolled list, first turning the wheel over the list until the control
    // shows inside it.
    TaskList::Task pressInList(std::string name, std::string list);
    // Taps the control when it shows, and goes on without it when it does not.
    TaskList::Task pressIfShown(std::string name);
    // Taps a thing in the world where the player sees it on the screen.
    TaskList::Task tapThing(Ref<GameObject> thing);
    // The point a player aims at on a thing: the middle of its collider, else its place.
    static Vec3 aimPoint(GameObject& thing);
    TaskList::Task wait(double seconds);
    // Waits until the condition holds, or fails with the message after `patience` seconds.
    TaskList::Task waitUntil(std::function<bool()> condition, double patience, std::string message);
    // Runs something once, as a step of the plan.
    TaskList::Task act(std::function<void()> what);

    // What the middle of the view rests on (the crosshair), if anything within reach.
    GameObject* underCrosshair(float reach) const;

    // Turns the view at once (the body about the vertical, the eye up and down).
    void turnTo(Vec3 point);

  private:
    Runtime& runtime_;
    ScreenReader& screen_;
    Fail fail_;
};

}  // namespace cardgame::autoplay
