#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

void buildLoadingScreen(const PuzzleContext& scene) {
    const PuzzleContent::Loading& c = scene.content.loading;
    GameObject& loading = scene.ui.panel("LoadingScreen", *scene.canvas, c.colour).gameObject();
    scene.ui.text("Label", loading, c.label);
    loading.setActive(false);
    scene.manager->loadingScreen = loading;
}

}  // namespace cardgame
