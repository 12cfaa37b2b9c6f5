#include "scenes/SceneCatalog.h"

#include "platform/scene/Runtime.h"
#include "scenes/DemoScene.h"

namespace cardgame {

void registerScenes(Runtime& runtime) {
    // Until the game's own scenes exist, build index 0 is a small demo.
    runtime.sceneList().add(0, "Demo", buildDemoScene);
}

}  // namespace cardgame
