#include "store/NPCPayment.h"

#include "store/NPC.h"

namespace cardgame {

void NPCPayment::describe(TypeBuilder<NPCPayment>& t) {
    t.name("NPCPayment");
    t.field("npc", &NPCPayment::npc);
}

void NPCPayment::onTap() {
    if (npc) npc->CheckOut();
}

}  // namespace cardgame
