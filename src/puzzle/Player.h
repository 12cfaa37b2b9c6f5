#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class GameManager_Nuts;

// The tap state and the counters of one level; every level template brings its own, so both start
// afresh with each level. Ready: `firstTouch`; Holding: `secondTouch`; Busy (a piece is travelling):
// neither.
class Player : public Component {
  public:
    Ref<GameManager_Nuts> gameManager;
    bool isWin = false;
    bool firstTouch = true;
    bool secondTouch = false;
    Ref<GameObject> pikObject;
    Ref<GameObject> pikStack;
    Ref<GameObject> dropStack;
    int nutsCount = 4;
    int clearStackCount = 0;
    int clearStack = 1;

    static void describe(TypeBuilder<Player>& t);

    void start() override;
    // The win check runs on the physics step.
    void fixedUpdate() override;

    void Retry();

    bool ready() const { return firstTouch; }
    bool holding() const { return secondTouch && !firstTouch; }
    bool busy() const { return !firstTouch && !secondTouch; }
};

}  // namespace cardgame
