#include "store/NPCSpawner.h"

#include "platform/scene/Singleton.h"
#include "store/NPC.h"
#include "store/StatusToogle.h"

namespace cardgame {

void NPCSpawner::describe(TypeBuilder<NPCSpawner>& t) {
    t.name("NPCSpawner");
    t.field("Npc", &NPCSpawner::Npc);
    t.field("S_Point", &NPCSpawner::S_Point);
    t.field("SpawnCounter", &NPCSpawner::SpawnCounter);
    t.field("NextCustomer", &NPCSpawner::NextCustomer);
    t.field("isSpawn", &NPCSpawner::isSpawn);
    t.field("Npc_Counter", &NPCSpawner::Npc_Counter);
    t.field("CheckOutPos", &NPCSpawner::CheckOutPos);
    t.field("checkOutPoints", &NPCSpawner::checkOutPoints);
    t.field("currentCheckOut", &NPCSpawner::currentCheckOut);
    t.field("CustomerParents", &NPCSpawner::CustomerParents);
    t.field("PlayAI", &NPCSpawner::PlayAI);
    t.operation("SpawnCustomer", &NPCSpawner::SpawnCustomer);
    t.operation("ResetSpawner", &NPCSpawner::ResetSpawner);
    t.operation("SpawnPlayAI", &NPCSpawner::SpawnPlayAI);
}

Ref<NPCSpawner> NPCSpawner::instance(Runtime& runtime) { return instanceOf<NPCSpawner>(runtime); }

void NPCSpawner::awake() { claimIfNone(*this); }

void NPCSpawner::update() {
    const Ref<StatusToogle> sign = StatusToogle::instance(runtime());
    if (!sign || !sign->Toogle) return;
    if (isSpawn) SpawnCustomer();
    if (!PlayAI) {
        PlayAI = true;
        invoke("SpawnPlayAI", kPlayAISeconds);
    }
}

void NPCSpawner::SpawnCustomer() {
    isSpawn = false;
    if (Npc_Counter < SpawnCounter) {
        if (const Ref<GameObject> made = makeCharacter()) {
            made->setName(kCustomerName);
            made->getComponent<NPC>()->countedBy(*this);
            ++Npc_Counter;
        }
    }
    invoke("ResetSpawner", NextCustomer);
}

void NPCSpawner::ResetSpawner() { isSpawn = true; }

void NPCSpawner::SpawnPlayAI() {
    const Ref<GameObject> made = makeCharacter();
    if (!made) return;
    made->setName(kOpponentName);
    const Ref<NPC> npc = made->getComponent<NPC>();
    npc->isPlayAI = true;
    npc->BagStatus(false);
}

Ref<GameObject> NPCSpawner::makeCharacter() {
    if (S_Point.empty() || Npc.empty()) return {};
    Random& random = runtime().random();
    const Ref<GameObject> at = S_Point[static_cast<size_t>(random.range(0, static_cast<int>(S_Point.size())))];
    const Ref<GameObject> original = Npc[static_cast<size_t>(random.range(0, static_cast<int>(Npc.size())))];
    if (!at || !original || !original->getComponent<NPC>()) return {};
    GameObject& made = runtime().instantiate(*original, at->transform().position(), at->transform().rotation());
    if (CustomerParents) made.transform().setParent(CustomerParents, true);
    return Ref<GameObject>(made);
}

}  // namespace cardgame
