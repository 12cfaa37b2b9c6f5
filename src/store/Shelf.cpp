#include "store/Shelf.h"

#include "store/DetectCollision.h"

namespace cardgame {

void Shelf::describe(TypeBuilder<Shelf>& t) {
    t.name("Shelf");
    t.field("detect", &Shelf::detect);
    t.field("t", &Shelf::t);
    t.field("SelfCollider", &Shelf::SelfCollider);
    t.field("SelfColliderEnabled",
            [](const Shelf& s) { return s.SelfCollider && s.SelfCollider->enabled(); });
    t.field("MainShelf", &Shelf::MainShelf);
    t.field("Vegie", &Shelf::Vegie);
    t.field("shelfParts", &Shelf::shelfParts);
    t.field("shelfChilds", &Shelf::shelfChilds);
    t.operation("CheckShelfStatus", &Shelf::CheckShelfStatus);
    t.operation("SetSelfCollider", &Shelf::SetSelfCollider);
}

void Shelf::awake() {
    MainShelf = transform().parent();
}

void Shelf::onEnable() {
    detect = runtime().findObjectOfType<DetectCollision>();
    SelfCollider = gameObject().getComponent<Collider>();
    CheckShelfStatus();
}

// The slots' first recounts may run before every product is in place.
void Shelf::start() {
    invoke("CheckShelfStatus", 2);
}

void Shelf::CheckShelfStatus() {
    shelfChilds = 0;
    for (const Ref<GameObject>& part : shelfParts)
        if (part && part->transform().childCount() > 0) ++shelfChilds;
    if (shelfChilds > 0) SetSelfCollider(false);
}

void Shelf::SetSelfCollider(bool en) {
    if (SelfCollider) SelfCollider->setEnabled(shelfChilds <= 0 && en);
}

}  // namespace cardgame
