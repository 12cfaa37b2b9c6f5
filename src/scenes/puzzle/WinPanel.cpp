#include "puzzle/GameManager_Nuts.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

void buildWinPanel(const PuzzleContext& scene) {
    const PuzzleContent::WinPanel& c = scene.content.winPanel;
    GameManager_Nuts& manager = *scene.manager;
    GameObject& win = scene.ui.panel("WinPanel", *scene.canvas, c.colour).gameObject();
    manager.levelTxt = Ref<Text>(scene.ui.text("LevelTxt", win, c.level));
    scene.ui.text("Completed", win, c.completed);
    scene.ui.button("NextButton", win, c.next, manager, "NextLevel").onClick.bind(manager, "PlayBtnSound");
    scene.ui.button("RetryButton", win, c.retry, manager, "RetryGame").onClick.bind(manager, "PlayBtnSound");
    win.setActive(false);
    manager.WinPanel = win;
}

}  // namespace cardgame
