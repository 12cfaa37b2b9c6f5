#pragma once

#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

// Makes customers while the store is open: one attempt every `NextCustomer` seconds, up to
// `SpawnCounter` alive at once, each a copy of a random template at a random spawn point. Also seats
// the card-battle opponent 3 s after the store first opens on each visit, and holds the counter's
// points that customers use at checkout.
class NPCSpawner : public Component {
  public:
    static constexpr double kPlayAISeconds = 3;
    static constexpr const char* kCustomerName = "Customer";
    static constexpr const char* kOpponentName = "Opponent";

    std::vector<Ref<GameObject>> Npc;      // customer templates
    std::vector<Ref<GameObject>> S_Point;  // spawn points (position and rotation)
    int SpawnCounter = 2;
    float NextCustomer = 2;
    bool isSpawn = true;
    int Npc_Counter = 0;
    std::vector<Ref<GameObject>> CheckOutPos;  // the product places on the counter, in order
    std::vector<Ref<GameObject>> checkOutPoints;  // kept for the scene; nothing reads it
    Ref<GameObject> currentCheckOut;           // what a customer at the counter turns to
    Ref<GameObject> CustomerParents;
    // The opponent has been scheduled on this visit. Kept per spawner, so every visit to the store
    // seats its opponent, not only the first of a run.
    bool PlayAI = false;

    static void describe(TypeBuilder<NPCSpawner>& t);
    // The live spawner of this run, or null.
    static Ref<NPCSpawner> instance(Runtime& runtime);

    void awake() override;
    void update() override;

    void SpawnCustomer();
    void ResetSpawner();
    void SpawnPlayAI();

  private:
    // A copy of a random template at a random spawn point, under `CustomerParents`; null without either.
    Ref<GameObject> makeCharacter();
};

}  // namespace cardgame
