#include "scenes/StoreCheckoutScene.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/scene/Runtime.h"
#include "scenes/StoreScene.h"
#include "store/CashierDesk.h"
#include "store/NPC.h"
#include "store/NPCSpawner.h"
#include "store/StoreProduct.h"

namespace cardgame {

namespace {

// A customer at the counter's trigger, facing the counter, with `count` units of the first shelved
// product in its bag.
Ref<NPC> customerAtCounter(Runtime& runtime, int count) {
    const Ref<NPCSpawner> spawner = NPCSpawner::instance(runtime);
    const Ref<GameObject> front = runtime.findByName(NPC::kCheckOutPos);
    const Ref<StoreProduct> unit = runtime.findObjectOfType<StoreProduct>();
    if (!spawner || spawner->Npc.empty() || !front || !unit) return {};
    GameObject& made = runtime.instantiate(*spawner->Npc.front(), front->transform().position(),
                                           math::fromEuler({0, 90, 0}));
    if (const Ref<NavAgent> agent = made.getComponent<NavAgent>()) agent->setEnabled(false);
    const Ref<NPC> npc = made.getComponent<NPC>();
    for (int i = 0; i < count && npc && npc->ProductParent; ++i) {
        GameObject& item = runtime.instantiate(unit->gameObject(), npc->ProductParent.get());
        item.setActive(false);
    }
    return npc;
}

void scan(Runtime& runtime, int place) {
    const Ref<NPCSpawner> spawner = NPCSpawner::instance(runtime);
    if (!spawner || place >= static_cast<int>(spawner->CheckOutPos.size())) return;
    const Ref<GameObject>& spot = spawner->CheckOutPos[static_cast<size_t>(place)];
    if (spot && spot->transform().childCount() > 0)
        if (const Ref<StoreProduct> product = spot->transform().child(0)->getComponent<StoreProduct>()) product->onTap();
}

}  // namespace

void buildStoreCheckoutScene(Runtime& runtime, bool cash) {
    buildStoreScene(runtime);
    const Ref<CashierDesk> desk = runtime.findObjectOfType<CashierDesk>(true);
    if (!desk) return;
    Scheduler& later = runtime.scheduler();
    Runtime* run = &runtime;
    const Handle owner = desk->gameObject().handle();
    auto customer = std::make_shared<Ref<NPC>>();
    later.schedule(owner, "StepIn", 0.1, [desk] {
        if (desk) desk->CheckOut();
    });
    later.schedule(owner, "Arrive", 0.2, [run, customer] { *customer = customerAtCounter(*run, 3); });
    later.schedule(owner, "ScanFirst", 3.0, [run] { scan(*run, 0); });
    later.schedule(owner, "ScanRest", 4.5, [run, customer, cash] {
        scan(*run, 1);
        scan(*run, 2);
        // The customer's own choice is random; this scene shows the one it is for.
        if (const Ref<NPC> npc = *customer) {
            if (npc->CashDolor) npc->CashDolor->setActive(cash);
            if (npc->Card) npc->Card->setActive(!cash);
            if (npc->anim) npc->anim->setBool(NPC::kHandMoney, true);
        }
    });
    later.schedule(owner, "Pay", 6.0, [desk, customer, cash] {
        if (const Ref<NPC> npc = *customer)
            for (const Ref<GameObject>& held : {npc->CashDolor, npc->Card})
                if (held) held->setActive(false);
        if (desk) desk->PaymentMethod(cash);
    });
    for (int i = 0; i < 3; ++i) {
        later.schedule(owner, "Lay " + std::to_string(i), 6.5 + 0.5 * i, [desk, cash, i] {
            if (!desk) return;
            if (cash) {
                desk->GiveChangeDollor(i == 0 ? 20 : i == 1 ? 10 : 5);
            } else {
                const std::string bill = std::to_string(desk->total);
                if (i < static_cast<int>(bill.size())) desk->MachineCashBtn(bill.substr(static_cast<size_t>(i), 1));
            }
        });
    }
}

}  // namespace cardgame
