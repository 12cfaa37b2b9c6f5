#include "scenes/StoreCarryScene.h"

#include "platform/scene/Runtime.h"
#include "scenes/StandAndLook.h"
#include "scenes/StoreScene.h"
#include "store/DetectCollision.h"

namespace cardgame {

void buildStoreCarryScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
    if (!detect) return;
    Scheduler& later = runtime.scheduler();
    Runtime* run = &runtime;
    const Handle owner = detect->handle();
    later.schedule(owner, "LookAtBox", 0.1, [run] {
        if (const Ref<GameObject> box = run->findByName("Box 3"))
            standAndLook(*run, {-0.6f, 0, 4.0f}, box->transform().position() + Vec3(0, 0.2f, 0));
    });
    later.schedule(owner, "PikBox", 0.3, [detect] {
        if (detect) detect->PikBox();
    });
    later.schedule(owner, "OpenBox", 0.8, [detect] {
        if (detect) detect->OpenBox();
    });
    later.schedule(owner, "LookAtShelf", 0.9, [run] {
        standAndLook(*run, {-3.2f, 0, 1.0f}, {-3.2f, 0.7f, 2.3f});
    });
}

}  // namespace cardgame
