#include "scenes/SceneCatalog.h"

#include "platform/scene/Runtime.h"
#include "scenes/DemoScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/StoreScene.h"

namespace cardgame {

void registerScenes(Runtime& runtime) {
    SceneList& scenes = runtime.sceneList();
    scenes.add(0, "Launch", buildLaunchScene);
    scenes.add(1, "MainMenu", buildMainMenuScene);
    scenes.add(2, "Store", buildStoreScene);
    // The sort puzzle's series, until their own scenes exist.
    scenes.add(3, "CardSort", buildDemoScene);
    scenes.add(4, "CardSortCube", buildDemoScene);
    // A small scene for trying the runtime out, off the game's own flow.
    scenes.add(90, "Demo", buildDemoScene);
}

}  // namespace cardgame
