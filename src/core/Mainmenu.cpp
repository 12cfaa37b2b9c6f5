/*
 * Turns each menu button into a delayed scene change: a Load method swaps the panels, then uses
 * invoke to schedule its partner after the pause, and the partner loads a scene by number. The
 * strings passed to invoke are spelled like the operations registered in describe, so rename them
 * together.
 */
#include "core/Mainmenu.h"

#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/ScreenOrientation.h"

namespace cardgame {

void Mainmenu::describe(TypeBuilder<Mainmenu>& t) {
    t.name("Mainmenu");
    t.field("LoadingPanel", &Mainmenu::LoadingPanel);
    t.field("MainPanel", &Mainmenu::MainPanel);
    t.operation("LoadCardMarket", &Mainmenu::LoadCardMarket);
    t.operation("CardMarket", &Mainmenu::CardMarket);
    t.operation("LoadCardSort", &Mainmenu::LoadCardSort);
    t.operation("CardSort", &Mainmenu::CardSort);
}

void Mainmenu::awake() { runtime().service<ScreenOrientation>().set(Orientation::LandscapeLeft); }

// The mode buttons live on MainPanel, so hiding it makes one press start exactly one scene change.
void Mainmenu::showLoading() {
    // Either panel may be unset; the pause and the scene change still follow.
    if (LoadingPanel) LoadingPanel->setActive(true);
    if (MainPanel) MainPanel->setActive(false);
}

void Mainmenu::LoadCardMarket() {
    showLoading();
    invoke("CardMarket", kLoadingPause);
}

void Mainmenu::CardMarket() { runtime().loadScene(2); }

void Mainmenu::LoadCardSort() {
    showLoading();
    invoke("CardSort", kLoadingPause);
}

void Mainmenu::CardSort() { runtime().loadScene(3); }

}  // namespace cardgame
