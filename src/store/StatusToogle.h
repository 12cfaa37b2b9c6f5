#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

// The store's open/closed sign. `Toogle` is true while the store is open.
class StatusToogle : public Component {
  public:
    bool Toogle = false;

    static void describe(TypeBuilder<StatusToogle>& t);
    // The live sign of this run, or null.
    static Ref<StatusToogle> instance(Runtime& runtime);

    void awake() override;
};

}  // namespace cardgame
