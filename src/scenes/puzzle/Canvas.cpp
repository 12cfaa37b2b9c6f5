#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

GameObject& buildCanvas(const PuzzleContext& scene) {
    GameObject& canvas = scene.ui.canvas("Canvas", scene.content.referenceResolution);
    scene.manager->levelText = Ref<Text>(scene.ui.text("LevelText", canvas, scene.content.levelLabel));
    return canvas;
}

}  // namespace cardgame
