/*
 * Chooses the backdrop once, at start, by asking the puzzle manager which series is running; with
 * no manager it is treated as the nut series.
 */
#include "puzzle/LevelBG.h"

#include "platform/render/MeshRenderer.h"
#include "puzzle/GameManager_Nuts.h"

namespace cardgame {

void LevelBG::describe(TypeBuilder<LevelBG>& t) {
    t.name("LevelBG");
    t.field("bgs", &LevelBG::bgs);
    t.field("WoodBG", &LevelBG::WoodBG);
}

void LevelBG::start() {
    const Ref<GameManager_Nuts> manager = GameManager_Nuts::instance(runtime());
    if (manager && manager->isCube) {
        if (WoodBG) WoodBG->setActive(true);
        gameObject().setActive(false);
        return;
    }
    // There must be at least one picture to draw an index from; otherwise the renderer keeps its
    // texture.
    if (bgs.empty()) return;
    if (Ref<MeshRenderer> renderer = getComponent<MeshRenderer>())
        renderer->texture =
            bgs[static_cast<size_t>(runtime().random().range(0, static_cast<int>(bgs.size())))];
}

}  // namespace cardgame
