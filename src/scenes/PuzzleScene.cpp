#include "scenes/PuzzleScene.h"

#include "puzzle/PuzzleClips.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

void buildScene(Runtime& runtime, bool isCube) {
    // Both files are read whole before anything is built, so a malformed one builds nothing.
    const PuzzleContent content = loadPuzzleContent();
    const SceneLinks links = loadSceneLinks();
    UiKit ui(runtime);
    PuzzleContext scene{runtime, ui, content, links, PuzzleClips::of(runtime), isCube};

    scene.camera = &buildStage(scene);
    scene.manager = &buildManager(scene);
    buildLevelLoading(scene);
    buildConfetti(scene);
    scene.canvas = &buildCanvas(scene);
    buildInGameHud(scene);
    buildWinSequence(scene);
    buildStartPanel(scene);
    buildLevelLabel(scene);
    buildWinPanel(scene);
    buildBonusOffer(scene);
    buildWinAdvert(scene);
    buildSettings(scene);
    buildLoadingScreen(scene);
}

}  // namespace

void buildNutsPuzzleScene(Runtime& runtime) {
    buildScene(runtime, false);
}

void buildCubePuzzleScene(Runtime& runtime) {
    buildScene(runtime, true);
}

}  // namespace cardgame
