#include "scenes/StoreBattleScene.h"

#include "cards/PlayFight.h"
#include "platform/input/Input.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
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
    later.schedule(owner, "Sit", 0.2, [fight] {
        if (fight) fight->gameObject().setActive(true);
    });
    later.schedule(owner, "Drag", 4.0, [run] {
        Input& input = run->service<Input>();
        input.press(onScreen(*run, "PlayerCard 2"));
        input.moveTo(onScreen(*run, "AICard 1"), kDragSeconds);
        input.release();
    });
    later.schedule(owner, "Win", 12.0, [fight] {
        if (fight) fight->ShowGameStatus(true);
    });
}

}  // namespace cardgame
