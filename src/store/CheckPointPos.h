#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class NPC;

// The trigger in front of the checkout counter: it notes the last customer that touched it and hands
// that customer to the counter, which takes it only while nobody is being served (a customer brushing
// past must not take over a sale).
class CheckPointPos : public Component {
  public:
    Ref<NPC> CurrentCustomer;
    Ref<GameObject> BackPath, UpPath;  // kept for the scene; nothing reads them
    SceneEvent OnEmptyEvent, OnAddEvent;
    bool FinalPos = false;

    static void describe(TypeBuilder<CheckPointPos>& t);

    void onTriggerEnter(Collider& other) override;
};

}  // namespace cardgame
