#include "store/Shelf.h"

#include "platform/nav/NavObstacle.h"
#include "platform/tween/TweenEngine.h"
#include "store/DetectCollision.h"
#include "store/ObjectSpawnCheck.h"

namespace cardgame {

void Shelf::describe(TypeBuilder<Shelf>& t) {
    t.name("Shelf");
    t.field("detect", &Shelf::detect);
    t.field("t", &Shelf::t);
    t.field("ShelfPos", &Shelf::ShelfPos);
    t.field("SelfCollider", &Shelf::SelfCollider);
    t.field("SelfColliderEnabled",
            [](const Shelf& s) { return s.SelfCollider && s.SelfCollider->enabled(); });
    t.field("MainShelf", &Shelf::MainShelf);
    t.field("Vegie", &Shelf::Vegie);
    t.field("shelfParts", &Shelf::shelfParts);
    t.field("shelfChilds", &Shelf::shelfChilds);
    t.field("RotateOffset", &Shelf::RotateOffset);
    t.field("yRot", &Shelf::yRot);
    t.field("dumy", &Shelf::dumy);
    t.field("carried", &Shelf::carried);
    t.field("gliding", &Shelf::gliding);
    t.operation("CheckShelfStatus", &Shelf::CheckShelfStatus);
    t.operation("SetSelfCollider", &Shelf::SetSelfCollider);
    t.operation("RotateShelf", &Shelf::RotateShelf);
    t.operation("PlaceShelf", &Shelf::PlaceShelf);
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

void Shelf::PikShelf(GameObject& parent) {
    if (moving() || !MainShelf || !ShelfPos || !detect) return;
    carried = true;
    // Its old place is free while it is in the hands; the settled shelf is carved out anew.
    if (const Ref<NavObstacle> obstacle = gameObject().getComponent<NavObstacle>()) obstacle->setEnabled(false);
    MainShelf->transform().setParent(&parent);
    runtime().service<TweenEngine>().moveLocalTo(MainShelf, Vec3(0), t);

    const Ref<GameObject> under = Vegie ? detect->vegieShelfPos : detect->shelfDumyPos;
    dumy = runtime().instantiate(*ShelfPos, under.get());
    dumy->transform().setLocalPosition(Vec3(0));
    dumy->transform().setLocalRotation(math::identity());
    if (const Ref<ObjectSpawnCheck> check = dumy->getComponent<ObjectSpawnCheck>()) check->carried = MainShelf;
    RotateOffset = 1;
}

void Shelf::RotateShelf() {
    if (!carried || !dumy) return;
    turn.kill();
    turn = runtime().service<TweenEngine>().rotateLocalTo(dumy, {0, yRot * static_cast<float>(RotateOffset), 0},
                                                          kRotateSeconds);
    ++RotateOffset;
}

bool Shelf::PlaceShelf() {
    if (!carried || !dumy) return false;
    // The shelf goes where the preview was last turned to, checked there and now.
    turn.kill(true);
    const Ref<ObjectSpawnCheck> check = dumy->getComponent<ObjectSpawnCheck>();
    if (check) check->Recheck();
    if (check && !check->isSpawn) return false;

    carried = false;
    gliding = true;
    dumy->transform().setParent(nullptr);
    MainShelf->transform().setParent(detect ? detect->shelfParent.get() : nullptr);
    dumy->setActive(false);
    if (detect) detect->DisablePlaceBtns();
    const Ref<Shelf> self(this);
    runtime().service<TweenEngine>().moveLocalTo(MainShelf, dumy->transform().position(), t).onComplete([self] {
        if (self) self->Settle();
    });
    return true;
}

void Shelf::Settle() {
    if (!MainShelf) return;
    if (dumy) MainShelf->transform().setPositionAndRotation(dumy->transform().position(), dumy->transform().rotation());
    const Ref<Shelf> self(this);
    runtime().service<TweenEngine>().moveYTo(MainShelf, Vegie ? kVegieY : kFloorY, kSettleSeconds).onComplete([self] {
        if (!self) return;
        self->gliding = false;
        if (const Ref<NavObstacle> obstacle = self->gameObject().getComponent<NavObstacle>())
            obstacle->setEnabled(true);
    });
    if (dumy) runtime().destroy(dumy);
    dumy = {};
}

}  // namespace cardgame
