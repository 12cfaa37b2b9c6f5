#pragma once

#include <cstdint>
#include <vector>

#include "platform/physics/ContactPairs.h"

namespace cardgame {

class Collider;
class Runtime;

// Colliders take part in contacts under their handle's key.
Collider* colliderByKey(const Runtime& runtime, uint64_t key);

// Hands a step's contact events to the components of both objects of each pair: trigger enter, stay
// and exit with the other collider, collision enter with a Collision naming the other collider.
void deliverContacts(const Runtime& runtime, const std::vector<ContactEvent>& events);

}  // namespace cardgame
