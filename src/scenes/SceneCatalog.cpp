#include "scenes/SceneCatalog.h"

#include "ads/LaunchSurvivors.h"
#include "platform/scene/Runtime.h"
#include "scenes/DemoScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PuzzleScene.h"
#include "scenes/StoreCarryScene.h"
#include "scenes/StoreCharactersScene.h"
#include "scenes/StoreScene.h"

namespace cardgame {

void registerScenes(Runtime& runtime) {
    SceneList& scenes = runtime.sceneList();
    scenes.add(0, "Launch", buildLaunchScene);
    // A run that starts past the launch screen still gets what the launch scene would have left.
    scenes.add(1, "MainMenu", withLaunchSurvivors(buildMainMenuScene));
    scenes.add(2, "Store", withLaunchSurvivors(buildStoreScene));
    scenes.add(3, "CardSort", withLaunchSurvivors(buildNutsPuzzleScene));
    scenes.add(4, "CardSortCube", withLaunchSurvivors(buildCubePuzzleScene));
    // A small scene for trying the runtime out, off the game's own flow.
    scenes.add(90, "Demo", buildDemoScene);
    // The store in the middle of carrying an open box, for looking at the carry.
    scenes.add(91, "StoreCarry", withLaunchSurvivors(buildStoreCarryScene));
    // The store's people in their looks and poses.
    scenes.add(92, "StoreCharacters", withLaunchSurvivors(buildStoreCharactersScene));
}

}  // namespace cardgame
