#include "ads/Show_InterstitialAd.h"
#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// The manager enables it only once a level has been passed.
void buildWinAdvert(const PuzzleContext& scene) {
    scene.manager->WinPanel->addComponent<Show_InterstitialAd>();
}

}  // namespace cardgame
