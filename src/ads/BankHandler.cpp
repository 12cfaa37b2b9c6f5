#include "ads/BankHandler.h"

#include "ads/Ads_Manager.h"
#include "ads/RewardedVideoOffer.h"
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

void BankHandler::showRewarded(void (BankHandler::*grant)()) {
    if (!mediation) return;
    offerRewardedVideo(*mediation, [self = Ref<BankHandler>(this), grant] {
        if (BankHandler* bank = self.get()) (bank->*grant)();
    });
}

// The bank's buttons say "watch video", so they play one, with the bank's own grants.
void BankHandler::WatchVideoFreeCash() {
    clickCue();
    runtime().log().write("Watch Video Free Cash");
    showRewarded(&BankHandler::GiveCash);
}

void BankHandler::WatchVideoFreeEnergy() {
    clickCue();
    runtime().log().write("Watch Video Free Energy");
    showRewarded(&BankHandler::GiveEnergy);
}

void BankHandler::GiveCash() {
    if (gameManager) gameManager->AddCash(10);
}

void BankHandler::GiveEnergy() {
    if (gameManager) gameManager->UpdateEnergy(10);
}

}  // namespace cardgame
