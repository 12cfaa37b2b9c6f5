#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/Tween.h"

namespace cardgame {

// The shop's open/closed sign. It turns between its closed and open rotations; the store counts as
// open (`Toogle`) and the saved "StoreOpenStaus" changes only when a turn completes, so the customer
// spawner starts and stops then. A toggle while the sign is still turning is ignored, so one turn
// always finishes before the next starts.
class StatusToogle : public Component {
  public:
    bool Toogle = false;     // the store is open
    Ref<GameObject> Object;  // the sign that turns
    Vec3 rotation{0};        // the sign's local rotation when open
    Vec3 StartRotation{0};   // the sign's local rotation when closed
    Vec3 Pos{0};             // not used
    Vec3 OrignalPos{0};      // the sign's position when MoveToPos last opened it
    float t = 0.5f;          // seconds of one turn

    static void describe(TypeBuilder<StatusToogle>& t);
    // The live instance of this run, or null.
    static Ref<StatusToogle> instance(Runtime& runtime);

    void awake() override;
    void start() override;

    // Opens a closed store or closes an open one: the cue, the first-use tutorial step, the turn and,
    // when opening, the doors.
    void ToogleObject();
    // The same turn without cue, saved setting, tutorial or doors.
    void MoveToPos();

    bool turning() const { return turn.active(); }

  private:
    // Turns the sign to `euler`; on completion the store is `open`, saved when `save`.
    void turnTo(const Vec3& euler, bool open, bool save);

    Tween turn;
};

}  // namespace cardgame
