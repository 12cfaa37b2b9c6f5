#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// Over the stage; the manager shows the gift and one title picked at random.
void buildWinSequence(const PuzzleContext& scene) {
    const PuzzleContent::WinSequence& c = scene.content.winSequence;
    GameManager_Nuts& manager = *scene.manager;
    Image& gift = scene.ui.image("GiftImg", *scene.canvas, c.gift);
    gift.raycastTarget = false;
    gift.gameObject().setActive(false);
    manager.giftImg = gift.gameObject();
    for (const std::string& title : c.titles) {
        WidgetSpec spec = c.title;
        spec.text = title;
        Text& text = scene.ui.text("Title " + title, *scene.canvas, spec);
        text.gameObject().setActive(false);
        manager.gifts_txt.push_back(text.gameObject());
    }
}

}  // namespace cardgame
