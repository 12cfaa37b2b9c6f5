#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class DetectCollision;

// The order desk: takes the player's body to its standing point, facing the computer, and back. The
// movement controls are hidden while the player is at the desk, and the aim is off.
class OrderDesk : public Component {
  public:
    Ref<GameObject> orderPoint;
    Vec3 orderPos{0};
    Vec3 backPos{0};
    Vec3 orderRot{0};
    Vec3 orderLeaveRot{0};
    float t = 0.5f;
    Ref<GameObject> Player;
    Ref<GameObject> MoveControlls;
    Ref<GameObject> leaveBtn;
    SceneEvent OrderEvent;
    SceneEvent LeaveEvent;
    // The desk's control: shown while the free aim rests on the desk within `reach`.
    Ref<GameObject> orderBtn;
    float reach = 4;

    static void describe(TypeBuilder<OrderDesk>& t);

    void start() override;
    void update() override;

    // Refused while the player carries a box or a shelf, or is already at or on the way to the desk.
    void OrderItems();
    void LeaveDesk();

    bool atDesk() const { return away_ == false; }

  private:
    void tweenCamera();

    Ref<DetectCollision> detectCollision;
    bool away_ = true;  // false from the walk in until the walk back ends
};

}  // namespace cardgame
