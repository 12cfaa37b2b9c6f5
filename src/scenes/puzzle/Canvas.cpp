#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

GameObject& buildCanvas(const PuzzleContext& scene) {
    return scene.ui.canvas("Canvas", scene.content.referenceResolution);
}

}  // namespace cardgame
