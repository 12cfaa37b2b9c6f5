#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Ref.h"

namespace cardgame {

class GameObject;

// Which of the scene's colliders a query looks at: those whose layer is in the mask and that are
// not on an ignored object or anywhere under one (a carried box with its contents), and triggers
// only when they count.
struct RaycastFilter {
    uint32_t layerMask = kAllLayers;
    std::vector<Ref<GameObject>> ignore;
    TriggerHits triggers = TriggerHits::Hit;
};

}  // namespace cardgame
