#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class NPC;

// The tap target on the note or card a customer holds out: a tap hands the payment over.
class NPCPayment : public Component {
  public:
    Ref<NPC> npc;  // set by the customer at its start

    static void describe(TypeBuilder<NPCPayment>& t);

    void onTap() override;
};

}  // namespace cardgame
