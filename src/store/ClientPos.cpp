#include "store/ClientPos.h"

#include "platform/physics/Collider.h"
#include "store/NPC.h"
#include "store/Placement.h"

namespace cardgame {

void ClientPos::describe(TypeBuilder<ClientPos>& t) {
    t.name("ClientPos");
    t.field("ProductHolder", &ClientPos::ProductHolder);
    t.field("haveItems", &ClientPos::haveItems);
    t.field("counter", &ClientPos::counter);
    t.operation("CheckStatus", &ClientPos::CheckStatus);
}

void ClientPos::CheckStatus() {
    counter = 0;
    for (const Ref<Placement>& slot : ProductHolder)
        if (slot && slot->ProductCounter > 0) ++counter;
    haveItems = counter > 0;
}

void ClientPos::onTriggerEnter(Collider& other) {
    const Ref<NPC> npc = other.gameObject().getComponent<NPC>();
    if (!npc) return;
    for (const Ref<Placement>& slot : ProductHolder)
        if (slot && slot->ProductCounter > 0) npc->ProductHolders.push_back(slot);
}

}  // namespace cardgame
