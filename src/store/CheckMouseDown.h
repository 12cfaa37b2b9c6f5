#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// Writes a debug line naming its object whenever the object's collider is tapped.
class CheckMouseDown : public Component {
  public:
    static void describe(TypeBuilder<CheckMouseDown>& t) { t.name("CheckMouseDown"); }

    void onTap() override;
};

}  // namespace cardgame
