#include "scenes/StorePriceScene.h"

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "scenes/StandAndLook.h"
#include "scenes/StoreScene.h"
#include "store/DetectCollision.h"

namespace cardgame {

void buildStorePriceScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<DetectCollision> detect = runtime.findObjectOfType<DetectCollision>();
    if (!detect) return;
    Scheduler& later = runtime.scheduler();
    Runtime* run = &runtime;
    const Handle owner = detect->handle();
    // Before shelf 3, turned as a player turns (the body about the vertical, the eye pitching) to its
    // top board's price label.
    later.schedule(owner, "LookAtLabel", 0.1, [run] {
        const Ref<Camera> camera = Camera::main(*run);
        const Ref<GameObject> shelf = run->findByName("Small_Shelf 3");
        if (!camera || !shelf || !camera->transform().parent()) return;
        const Ref<GameObject> slotLabel = shelf->transform().find("Shelf/Slot 3/PriceLable");
        if (!slotLabel) return;
        const Vec3 target = slotLabel->transform().position();
        standAndLook(*run, {target.x, 0, target.z - 1.4f}, target);
    });
    later.schedule(owner, "OpenPricePanel", 0.4, [detect] {
        if (detect) detect->OpenPricePanel();
    });
    later.schedule(owner, "DragPrice", 0.6, [detect] {
        if (detect && detect->ValueSlider) detect->ValueSlider->dragTo(12.4f);
    });
}

}  // namespace cardgame
