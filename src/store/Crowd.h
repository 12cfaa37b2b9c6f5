#pragma once

#include <vector>

#include "platform/scene/Runtime.h"

namespace cardgame {

// Makes the people who walk past outside, open or closed: one attempt every `NextCustomer` seconds,
// up to `SpawnCounter` alive. Half start at `Left` and head for "LB", half at `right` for "RB".
class Crowd : public Component {
  public:
    static constexpr const char* kWalkerName = "Walker";

    std::vector<Ref<GameObject>> Npc;  // walker templates
    Ref<GameObject> Left;              // the start of the walkers that head for "LB"
    Ref<GameObject> right;             // the start of the walkers that head for "RB"
    int SpawnCounter = 2;
    float NextCustomer = 2;
    bool isSpawn = true;
    int Crowd_Counter = 0;
    Ref<GameObject> CrowdParent;

    static void describe(TypeBuilder<Crowd>& t);
    // The live crowd of this run, or null.
    static Ref<Crowd> instance(Runtime& runtime);

    void awake() override;
    void update() override;

    void SpawnCustomer();
    void ResetSpawner();
};

}  // namespace cardgame
