#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// Made after the start panel, so the panel's backdrop does not dim it.
void buildLevelLabel(const PuzzleContext& scene) {
    scene.manager->levelText = Ref<Text>(scene.ui.text("LevelText", *scene.canvas, scene.content.levelLabel));
}

}  // namespace cardgame
