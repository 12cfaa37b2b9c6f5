#include "store/StatusToogle.h"

#include "core/GameManager.h"
#include "core/Prefs.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"
#include "store/DoorToogle.h"
#include "tutorial/Tutorial.h"

namespace cardgame {

void StatusToogle::describe(TypeBuilder<StatusToogle>& t) {
    t.name("StatusToogle");
    t.field("Toogle", &StatusToogle::Toogle);
    t.field("Object", &StatusToogle::Object);
    t.field("rotation", &StatusToogle::rotation);
    t.field("StartRotation", &StatusToogle::StartRotation);
    t.field("Pos", &StatusToogle::Pos);
    t.field("OrignalPos", &StatusToogle::OrignalPos);
    t.field("t", &StatusToogle::t);
    t.field("turning", [](const StatusToogle& s) { return s.turning(); });
    t.operation("ToogleObject", &StatusToogle::ToogleObject);
    t.operation("MoveToPos", &StatusToogle::MoveToPos);
}

Ref<StatusToogle> StatusToogle::instance(Runtime& runtime) {
    return instanceOf<StatusToogle>(runtime);
}

// ---- lifecycle ----

void StatusToogle::awake() {
    claimIfNone(*this);
}

// A shop left open turns its sign open again by itself; the store counts as open once it has turned.
void StatusToogle::start() {
    Toogle = false;
    if (readSetting(runtime(), keys::StoreOpenStaus) == 1) turnTo(rotation, true, false);
}

// ---- operations ----

void StatusToogle::ToogleObject() {
    if (turning()) return;
    if (const Ref<GameManager> gm = GameManager::instance(runtime())) gm->play(gm->ShopOpenFx);
    if (readSetting(runtime(), keys::setShop) == 0) {
        writeSetting(runtime(), keys::setShop, 1);
        if (const Ref<Tutorial> tutorial = Tutorial::instance(runtime())) {
            tutorial->ShopOpen();
            tutorial->ShowTutorial("Go To Checkout and wait for Customers!");
            tutorial->LookTowardsNext(tutorial->LookCheckOut);
        }
    }
    if (Toogle) {
        turnTo(StartRotation, false, true);
        return;
    }
    turnTo(rotation, true, true);
    if (const Ref<DoorToogle> doors = DoorToogle::instance(runtime())) doors->OpenDoor();
}

void StatusToogle::MoveToPos() {
    if (turning()) return;
    if (Toogle) {
        turnTo(StartRotation, false, false);
        return;
    }
    if (Object) OrignalPos = Object->transform().position();
    turnTo(rotation, true, false);
}

void StatusToogle::turnTo(const Vec3& euler, bool open, bool save) {
    if (!Object) return;
    turn = runtime().service<TweenEngine>().rotateLocalTo(Object, euler, t).onComplete([this, open, save] {
        Toogle = open;
        if (save) writeSetting(runtime(), keys::StoreOpenStaus, open ? 1 : 0);
    });
}

}  // namespace cardgame
