#include "scenes/SceneCatalog.h"

#include "ads/LaunchSurvivors.h"
#include "core/Prefs.h"
#include "core/SettingKeys.h"
#include "platform/scene/Runtime.h"
#include "scenes/DemoScene.h"
#include "scenes/LaunchScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/PuzzleScene.h"
#include "scenes/StoreBattleScene.h"
#include "scenes/StoreCarryScene.h"
#include "scenes/StoreCheckoutScene.h"
#include "scenes/StorePriceScene.h"
#include "scenes/StorePackScene.h"
#include "scenes/StoreCharactersScene.h"
#include "scenes/StoreDaySummaryScene.h"
#include "scenes/StoreScene.h"
#include "scenes/StoreShelfMoveScene.h"

namespace cardgame {

namespace {

// A development scene of the store shows a store opened before: the first visit's guide is over,
// so its panels do not cover what the scene is for.
SceneList::Builder pastTheGuide(SceneList::Builder build) {
    return withLaunchSurvivors([build](Runtime& runtime) {
        writeSetting(runtime, keys::FirstOpen, 1);
        writeSetting(runtime, keys::Tutorial, 1);
        build(runtime);
    });
}

}  // namespace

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
    scenes.add(91, "StoreCarry", pastTheGuide(buildStoreCarryScene));
    // The store with the price panel open, for looking at the panel.
    scenes.add(92, "StorePrice", pastTheGuide(buildStorePriceScene));
    // The store with a shelf picked up, its preview red against another shelf, or green on open floor.
    scenes.add(93, "StoreShelfBlocked",
               pastTheGuide([](Runtime& runtime) { buildStoreShelfMoveScene(runtime, true); }));
    scenes.add(94, "StoreShelfClear",
               pastTheGuide([](Runtime& runtime) { buildStoreShelfMoveScene(runtime, false); }));
    // The store during a card battle, a card being dragged, then the win, for looking at the battle.
    scenes.add(95, "StoreBattle", pastTheGuide(buildStoreBattleScene));
    // The store opening a card pack, and with its collection book open, for looking at them.
    scenes.add(96, "StorePack", pastTheGuide(buildStorePackScene));
    scenes.add(100, "StoreAlbum", pastTheGuide(buildStoreAlbumScene));
    // The store with the day's summary open after a day's trade.
    scenes.add(101, "StoreDaySummary", pastTheGuide(buildStoreDaySummaryScene));
    // The store's people in their looks and poses.
    scenes.add(89, "StoreCharacters", pastTheGuide(buildStoreCharactersScene));
    // The store at the checkout, a customer paying cash or by card, for looking at the counter.
    scenes.add(86, "StoreCheckoutCash",
               pastTheGuide([](Runtime& runtime) { buildStoreCheckoutScene(runtime, true); }));
    scenes.add(87, "StoreCheckoutCard",
               pastTheGuide([](Runtime& runtime) { buildStoreCheckoutScene(runtime, false); }));
}

}  // namespace cardgame
