#pragma once

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

// Marks an empty rack space: while it is empty its collider and mesh are on. Nothing else in the game
// reads it.
class ShelfRack : public Component {
  public:
    bool isEmpy = true;
    Ref<GameObject> productHolder;
    int productId = 0;

    static void describe(TypeBuilder<ShelfRack>& t);

    void start() override;
    void CheckSpace();

  private:
    Ref<Collider> col;
    Ref<MeshRenderer> mesh;
};

}  // namespace cardgame
