#include "store/DoorToogle.h"

#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

namespace {
struct DoorToogleStatics {
    bool DoorOpen = false;
};
}  // namespace

void DoorToogle::describe(TypeBuilder<DoorToogle>& t) {
    t.name("DoorToogle");
    t.field("leftDoor", &DoorToogle::leftDoor);
    t.field("rightDoor", &DoorToogle::rightDoor);
    t.field("rotation", &DoorToogle::rotation);
    t.field("t", &DoorToogle::t);
    t.field("DoorOpen", [](const DoorToogle& d) { return DoorToogle::DoorOpen(d.runtime()); });
    t.operation("ToogleDoor", &DoorToogle::ToogleDoor);
    t.operation("OpenDoor", &DoorToogle::OpenDoor);
}

Ref<DoorToogle> DoorToogle::instance(Runtime& runtime) {
    return instanceOf<DoorToogle>(runtime);
}

bool& DoorToogle::DoorOpen(Runtime& runtime) {
    return runtime.statics<DoorToogleStatics>().DoorOpen;
}

// ---- lifecycle ----

void DoorToogle::awake() {
    claimIfNone(*this);
}

void DoorToogle::start() {
    DoorOpen(runtime()) = false;
    ToogleDoor();
}

// ---- operations ----

void DoorToogle::ToogleDoor() {
    if (DoorOpen(runtime()))
        swing(Vec3(0), false);
    else
        OpenDoor();
}

void DoorToogle::OpenDoor() {
    swing(rotation, true);
}

void DoorToogle::swing(const Vec3& left, bool open) {
    TweenEngine& tweens = runtime().service<TweenEngine>();
    if (leftDoor) tweens.rotateLocalTo(leftDoor, left, t);
    if (rightDoor)
        tweens.rotateLocalTo(rightDoor, -left, t).onComplete([this, open] { DoorOpen(runtime()) = open; });
}

}  // namespace cardgame
