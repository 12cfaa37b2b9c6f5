/*
 * Answers the bank's two buttons with the store manager's click sound and a log line.
 */
#include "ads/BankHandler.h"

#include "ads/Ads_Manager.h"
#include "core/GameManager.h"

namespace cardgame {

void BankHandler::describe(TypeBuilder<BankHandler>& t) {
    t.name("BankHandler");
    t.field("mediation", &BankHandler::mediation);
    t.field("gameManager", &BankHandler::gameManager);
    t.operation("WatchVideoFreeCash", &BankHandler::WatchVideoFreeCash);
    t.operation("WatchVideoFreeEnergy", &BankHandler::WatchVideoFreeEnergy);
}

void BankHandler::start() {
    mediation = Ads_Manager::find(runtime());
    gameManager = GameManager::instance(runtime());
}

void BankHandler::clickCue() {
    // The manager is looked up on each click, so a click does not depend on start() having run.
    // With no manager or no cue the click is silent, but the callers still write their log line.
    if (Ref<GameManager> manager = GameManager::instance(runtime()); manager && manager->BtnClickFx)
        manager->BtnClickFx->play();
}

void BankHandler::WatchVideoFreeCash() {
    clickCue();
    runtime().log().write("Watch Video Free Cash");
}

void BankHandler::WatchVideoFreeEnergy() {
    clickCue();
    runtime().log().write("Watch Video Free Energy");
}

}  // namespace cardgame
