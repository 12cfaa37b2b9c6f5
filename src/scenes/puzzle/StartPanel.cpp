#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

// The start panel of the prepared level.
void buildStartPanel(const PuzzleContext& scene) {
    const PuzzleContent::StartPanel& c = scene.content.startPanel;
    GameManager_Nuts& manager = *scene.manager;
    GameObject& start = scene.ui.panel("StartPanel", *scene.canvas, c.colour).gameObject();
    scene.ui.text("Title", start, c.title);
    WidgetSpec subtitle = c.subtitle;
    subtitle.text = scene.series().subtitle;
    scene.ui.text("Subtitle", start, subtitle);
    scene.ui.button("TapToPlayButton", start, c.play, manager, "TapToPlay")
        .onClick.bind(manager, "PlayBtnSound");
    scene.ui.button("MenuButton", start, c.menu, manager, "MainHome");
    manager.startPanel = start;
}

}  // namespace cardgame
