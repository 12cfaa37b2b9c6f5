#include "puzzle/GameManager_Nuts.h"
#include "puzzle/GuageMeter.h"
#include "scenes/puzzle/PuzzleParts.h"

namespace cardgame {

namespace {

// Shown for a second when the bonus is granted, naming the multiplier, and the smile when the offer
// closes; they take the offer's place, one above the other.
void buildOutcome(const PuzzleContext& scene, GameObject& win) {
    const PuzzleContent::Bonus& c = scene.content.bonus;
    GameManager_Nuts& manager = *scene.manager;
    GameObject& cash = scene.ui.node("Cash", win, c.cash);
    scene.ui.image("Coin", cash, c.cashCoin).raycastTarget = false;
    manager.cashTxt = Ref<Text>(scene.ui.text("Label", cash, c.cashLabel));
    cash.setActive(false);
    manager.cash = cash;
    Text& emoji = scene.ui.text("Emoji", win, c.emoji);
    emoji.gameObject().setActive(false);
    manager.emoji = emoji.gameObject();
}

}  // namespace

// The claim stops the gauge and asks for the video; the coins fly to it.
void buildBonusOffer(const PuzzleContext& scene) {
    const PuzzleContent::Bonus& c = scene.content.bonus;
    GameManager_Nuts& manager = *scene.manager;
    GameObject& win = *manager.WinPanel;
    GameObject& offer = scene.ui.node("VideoPanel", win, c.offer);
    scene.ui.image("Box", offer, c.box).raycastTarget = false;
    buildGauge(scene, offer);
    Button& claim = scene.ui.button("ClaimButton", offer, c.claim, manager, "WatchVideoGetReward");
    claim.onClick.bind(*offer.getComponentInChildren<GuageMeter>(true), "CalculateReward");
    buildCoinBurst(scene, offer);
    manager.videoPanel = offer;
    buildOutcome(scene, win);
}

}  // namespace cardgame
