#include "puzzle/GameManager_Nuts.h"
#include "puzzle/MoveHint.h"
#include "puzzle/MoveUndo.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

GameObject& buildHint(const PuzzleContext& scene, GameObject& parent, std::string name,
                      const std::string& text) {
    const PuzzleContent::InGame& c = scene.content.inGame;
    GameObject& hint = scene.ui.node(std::move(name), parent, c.hintBox);
    scene.ui.image("Hand", hint, c.hintHand).raycastTarget = false;
    WidgetSpec label = c.hintLabel;
    label.text = text;
    scene.ui.text("Hint", hint, label);
    hint.setActive(false);
    return hint;
}

}  // namespace

// The stage between the buttons and the hints stays free for taps.
void buildInGameHud(const PuzzleContext& scene) {
    const PuzzleContent::InGame& c = scene.content.inGame;
    GameManager_Nuts& manager = *scene.manager;
    GameObject& inGame = scene.ui.fill("InGameScr", *scene.canvas);
    scene.ui.button("HomeButton", inGame, c.home, manager, "Home").onClick.bind(manager, "PlayBtnSound");
    MoveUndo& undo = manager.gameObject().addComponent<MoveUndo>();
    undo.gameManager = Ref<GameManager_Nuts>(&manager);
    scene.ui.button("UndoButton", inGame, c.undo, undo, "Undo").onClick.bind(manager, "PlayBtnSound");
    MoveHint& hint = manager.gameObject().addComponent<MoveHint>();
    hint.gameManager = Ref<GameManager_Nuts>(&manager);
    scene.ui.button("HintButton", inGame, c.hint, hint, "ShowHint").onClick.bind(manager, "PlayBtnSound");
    scene.ui.button("RestartButton", inGame, c.restart, manager, "WatchVideoResetLevel");
    scene.ui.button("SkipButton", inGame, c.skip, manager, "SkipLevel").onClick.bind(manager, "PlayBtnSound");
    manager.Hand_Tutorial = buildHint(scene, inGame, "Hand_Tutorial", c.firstHint);
    manager.Hand_Tutorial2 = buildHint(scene, inGame, "Hand_Tutorial2", c.secondHint);
    Text& wow = scene.ui.text("WOW_Img", inGame, c.wow);
    wow.gameObject().setActive(false);
    manager.wow_Img = wow.gameObject();
    manager.InGameScr = inGame;
}

}  // namespace cardgame
