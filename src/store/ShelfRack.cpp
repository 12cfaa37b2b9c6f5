#include "store/ShelfRack.h"

namespace cardgame {

void ShelfRack::describe(TypeBuilder<ShelfRack>& t) {
    t.name("ShelfRack");
    t.field("isEmpy", &ShelfRack::isEmpy);
    t.field("productHolder", &ShelfRack::productHolder);
    t.field("productId", &ShelfRack::productId);
    t.field("col", &ShelfRack::col);
    t.field("mesh", &ShelfRack::mesh);
    t.operation("CheckSpace", &ShelfRack::CheckSpace);
}

void ShelfRack::start() {
    col = gameObject().getComponent<Collider>();
    mesh = gameObject().getComponent<MeshRenderer>();
}

// Only switches them on; an occupied space keeps them as they are.
void ShelfRack::CheckSpace() {
    if (!isEmpy) return;
    if (col) col->setEnabled(true);
    if (mesh) mesh->setEnabled(true);
}

}  // namespace cardgame
