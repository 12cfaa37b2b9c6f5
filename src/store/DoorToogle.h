#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// The store's two hinged doors. They swing open at the start of the scene and whenever the shop is
// opened; the left leaf turns to `rotation`, the right to its negation, and a closed leaf stands at
// (0, 0, 0). `DoorOpen` is set when the right leaf's turn completes.
class DoorToogle : public Component {
  public:
    Ref<GameObject> leftDoor;
    Ref<GameObject> rightDoor;
    Vec3 rotation{0, 90, 0};  // the left leaf's open local rotation
    float t = 1;              // seconds of one turn

    static void describe(TypeBuilder<DoorToogle>& t);
    // The live instance of this run, or null.
    static Ref<DoorToogle> instance(Runtime& runtime);
    // Whether the doors are open; one flag for the run, as the doors' shared state.
    static bool& DoorOpen(Runtime& runtime);

    void awake() override;
    void start() override;

    // Opens closed doors or closes open ones.
    void ToogleDoor();
    // Opens both doors, whatever their state.
    void OpenDoor();

  private:
    void swing(const Vec3& left, bool open);
};

}  // namespace cardgame
