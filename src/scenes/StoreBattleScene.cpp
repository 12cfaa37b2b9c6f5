#include "scenes/StoreBattleScene.h"

#include <cmath>

#include "cards/PlayFight.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "scenes/StandAndLook.h"
#include "scenes/StoreScene.h"

namespace cardgame {

namespace {

constexpr double kDragSeconds = 3;

Vec2 onScreen(Runtime& runtime, const char* name) {
    const Ref<GameObject> object = runtime.findByName(name);
    const Ref<Camera> camera = Camera::main(runtime);
    if (!object || !camera) return Vec2(0);
    return Vec2(camera->worldToScreenPoint(object->transform().position()));
}


}  // namespace

void buildStoreBattleScene(Runtime& runtime) {
    buildStoreScene(runtime);
    const Ref<PlayFight> fight = runtime.findObjectOfType<PlayFight>(true);
    if (!fight) return;
    Scheduler& later = runtime.scheduler();
    Runtime* run = &runtime;
    const Ref<GameObject> table = runtime.findByName("BattleTable");
    if (!table) return;
    const Handle owner = table->handle();
    // First the table as the player walks up to it, its play button showing.
    later.schedule(owner, "LookAtTable", 0.1, [run, table] {
        if (table) standAndLook(*run, {4.6f, 0, -1.2f}, table->transform().position() + Vec3(0, 0.6f, 0));
    });
    later.schedule(owner, "Sit", 2.0, [fight] {
        if (fight) fight->gameObject().setActive(true);
    });
    later.schedule(owner, "Drag", 5.8, [run] {
        Input& input = run->service<Input>();
        input.press(onScreen(*run, "PlayerCard 2"));
        input.moveTo(onScreen(*run, "AICard 1"), kDragSeconds);
        input.release();
    });
    later.schedule(owner, "Win", 13.8, [fight] {
        if (fight) fight->ShowGameStatus(true);
    });
}

}  // namespace cardgame
