#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class DetectCollision;

// Shows its button while the player's free aim rests on this object's collider within `reach`, and
// hides it otherwise: a control on the HUD for something in the store that the look area would keep
// a tap from (the shop sign).
class AimButton : public Component {
  public:
    Ref<GameObject> button;
    float reach = 4;

    static void describe(TypeBuilder<AimButton>& t);

    void start() override;
    void update() override;

  private:
    bool aimed() const;

    Ref<DetectCollision> detectCollision;
};

}  // namespace cardgame
