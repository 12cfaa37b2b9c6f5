#include "store/Crowd.h"

#include "platform/scene/Singleton.h"
#include "store/NPC.h"

namespace cardgame {

void Crowd::describe(TypeBuilder<Crowd>& t) {
    t.name("Crowd");
    t.field("Npc", &Crowd::Npc);
    t.field("Left", &Crowd::Left);
    t.field("right", &Crowd::right);
    t.field("SpawnCounter", &Crowd::SpawnCounter);
    t.field("NextCustomer", &Crowd::NextCustomer);
    t.field("isSpawn", &Crowd::isSpawn);
    t.field("Crowd_Counter", &Crowd::Crowd_Counter);
    t.field("CrowdParent", &Crowd::CrowdParent);
    t.operation("SpawnCustomer", &Crowd::SpawnCustomer);
    t.operation("ResetSpawner", &Crowd::ResetSpawner);
}

Ref<Crowd> Crowd::instance(Runtime& runtime) { return instanceOf<Crowd>(runtime); }

void Crowd::awake() { claim(*this); }

void Crowd::update() {
    if (isSpawn) SpawnCustomer();
}

void Crowd::SpawnCustomer() {
    isSpawn = false;
    if (Crowd_Counter < SpawnCounter && !Npc.empty()) {
        Random& random = runtime().random();
        const int a = random.range(0, 10);
        const Ref<GameObject> at = a < 5 ? right : Left;
        const Ref<GameObject> original = Npc[static_cast<size_t>(random.range(0, static_cast<int>(Npc.size())))];
        if (at && original && original->getComponent<NPC>()) {
            GameObject& made = runtime().instantiate(*original, at->transform().position(), at->transform().rotation());
            made.setName(kWalkerName);
            const Ref<NPC> npc = made.getComponent<NPC>();
            npc->iscrowd = true;
            npc->isleft = a > 4;
            npc->BagStatus(false);
            npc->countedBy(*this);
            if (CrowdParent) made.transform().setParent(CrowdParent, true);
            ++Crowd_Counter;
        }
    }
    invoke("ResetSpawner", NextCustomer);
}

void Crowd::ResetSpawner() { isSpawn = true; }

}  // namespace cardgame
