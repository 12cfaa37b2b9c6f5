#include "store/CheckPointPos.h"

#include "platform/physics/Collider.h"
#include "store/CashierDesk.h"
#include "store/NPC.h"

namespace cardgame {

void CheckPointPos::describe(TypeBuilder<CheckPointPos>& t) {
    t.name("CheckPointPos");
    t.field("CurrentCustomer", &CheckPointPos::CurrentCustomer);
    t.field("BackPath", &CheckPointPos::BackPath);
    t.field("UpPath", &CheckPointPos::UpPath);
    t.field("OnEmptyEvent", &CheckPointPos::OnEmptyEvent);
    t.field("OnAddEvent", &CheckPointPos::OnAddEvent);
    t.field("FinalPos", &CheckPointPos::FinalPos);
}

void CheckPointPos::onTriggerEnter(Collider& other) {
    const Ref<NPC> npc = other.getComponent<NPC>();
    if (!npc) return;
    CurrentCustomer = npc;
    if (const Ref<CashierDesk> desk = CashierDesk::instance(runtime())) desk->ServeCustomer(npc);
}

}  // namespace cardgame
