#include "scenes/StoreShelfMoveScene.h"

#include "platform/scene/Runtime.h"
#include "scenes/StandAndLook.h"
#include "scenes/StoreScene.h"
#include "store/DetectCollision.h"

namespace cardgame {

void buildStoreShelfMoveScene(Runtime& runtime, bool blocked) {
    buildStoreScene(runtime);
    const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
    if (!detect) return;
    Scheduler& later = runtime.scheduler();
    Runtime* run = &runtime;
    const Handle owner = detect->handle();
    later.schedule(owner, "LookAtShelf", 0.1, [run] { standAndLook(*run, {3.2f, 0, 0.9f}, {3.2f, 0.7f, 2.4f}); });
    later.schedule(owner, "PikShelf", 0.3, [detect] {
        if (detect) detect->PikShelf();
    });
    later.schedule(owner, "Walk", 0.9, [run, blocked] {
        if (blocked)
            standAndLook(*run, {-3.2f, 0, -0.3f}, {-3.2f, 0.4f, 2.1f});
        else
            standAndLook(*run, {0, 0, -3.0f}, {0, 0.4f, -0.6f});
    });
    if (!blocked)
        later.schedule(owner, "Turn", 1.0, [detect] {
            if (detect) detect->RotateShelf();
        });
}

}  // namespace cardgame
