/*
 * Picks one random sprite on each enable and gives it to whichever of the two renderers are set;
 * an empty list leaves their textures unchanged.
 */
#include "puzzle/BG_Changer.h"

namespace cardgame {

void BG_Changer::describe(TypeBuilder<BG_Changer>& t) {
    t.name("BG_Changer");
    t.field("BG1", &BG_Changer::BG1);
    t.field("BG2", &BG_Changer::BG2);
    t.field("BG", &BG_Changer::BG);
}

void BG_Changer::onEnable() {
    if (BG.empty()) return;
    const Sprite& picked = BG[static_cast<size_t>(runtime().random().range(0, static_cast<int>(BG.size())))];
    if (BG1) BG1->texture = picked;
    if (BG2) BG2->texture = picked;
}

}  // namespace cardgame
