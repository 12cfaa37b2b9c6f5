#pragma once

#include "platform/scene/Runtime.h"
#include "platform/scene/SceneEvent.h"

namespace cardgame {

// The aim's highlight switch on everything the player can highlight (boxes, shelves, the bin). The
// scene binds the two events to the object's outline, so the outline follows `Toogle`. Repeated
// calls change nothing: each event is raised once per change.
class SetOutline : public Component {
  public:
    SceneEvent EnableOutline;
    SceneEvent DisableOutline;
    bool Toogle = false;

    static void describe(TypeBuilder<SetOutline>& t);

    void OutlineEnable();
    void OutlineDisable();
    // A highlight never outlives its object's deactivation.
    void onDisable() override;
};

}  // namespace cardgame
