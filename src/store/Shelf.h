#pragma once

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

class DetectCollision;

// A piece of shelf furniture: the first child of the shelf's root, with the shelf's own collider
// (tagged "Shelf", highlighted by the aim) and its slots. A shelf that holds products is locked: its
// collider is off, so it can be neither highlighted nor picked up.
//
// Picking a shelf up, its placement preview, turning and placing it come with the shelf-moving
// feature; this component keeps only the lock.
class Shelf : public Component {
  public:
    static constexpr const char* kTag = "Shelf";

    float t = 0.5f;  // duration of the shelf's moves, seconds
    Ref<Collider> SelfCollider;
    bool Vegie = false;
    std::vector<Ref<GameObject>> shelfParts;  // the slots; a part with children holds products
    int shelfChilds = 0;                      // parts holding products at the last recount

    static void describe(TypeBuilder<Shelf>& t);

    void awake() override;
    void onEnable() override;
    void start() override;

    // Recounts the stocked parts and locks a stocked shelf. Finding none does not unlock it: that
    // waits for the next SetSelfCollider(true), when a carried box is thrown.
    void CheckShelfStatus();
    // The own collider follows `en` while no part holds products, and stays off otherwise.
    void SetSelfCollider(bool en);

    Ref<GameObject> mainShelf() const { return MainShelf; }

  private:
    Ref<DetectCollision> detect;
    Ref<GameObject> MainShelf;
};

}  // namespace cardgame
