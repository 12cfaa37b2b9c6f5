#include "platform/core/Assets.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/LevelTemplateLoader.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

void buildLevelLoading(const PuzzleContext& scene) {
    addLevelLoaders(scene.runtime, assetsDirectory());
    scene.manager->total =
        countLevelFiles(assetsDirectory(), scene.isCube ? PuzzleSeries::Cube : PuzzleSeries::Nuts);
}

}  // namespace cardgame
