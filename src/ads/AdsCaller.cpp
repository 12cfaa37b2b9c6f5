#include "ads/AdsCaller.h"

#include "ads/Ads_Manager.h"
#include "ads/RewardedVideoOffer.h"
#include "core/GameManager.h"
#include "platform/device/Reachability.h"

namespace cardgame {

void AdsCaller::describe(TypeBuilder<AdsCaller>& t) {
    t.name("AdsCaller");
    t.field("mediation", &AdsCaller::mediation);
    t.field("gameManager", &AdsCaller::gameManager);
    t.operation("ShowBannerAd", &AdsCaller::ShowBannerAd);
    t.operation("HideBannerAd", &AdsCaller::HideBannerAd);
    t.operation("ShowInterstitial", &AdsCaller::ShowInterstitial);
    t.operation("WatchVideoFreeCash", &AdsCaller::WatchVideoFreeCash);
    t.operation("WatchVideoFreeCashMenu", &AdsCaller::WatchVideoFreeCashMenu);
    t.operation("WatchVideoFreeEnergy", &AdsCaller::WatchVideoFreeEnergy);
}

bool AdsCaller::internetReachable() {
    return runtime().service<Reachability>().reachable();
}

// Both lookups come before ShowBannerAd, which does nothing while mediation is null.
void AdsCaller::start() {
    mediation = Ads_Manager::find(runtime());
    gameManager = GameManager::instance(runtime());
    ShowBannerAd();
}

void AdsCaller::ShowBannerAd() {
    if (mediation && internetReachable()) mediation->ShowSmallBanner();
}

// Without the internet the banner stays where it is.
void AdsCaller::HideBannerAd() {
    if (mediation && internetReachable()) mediation->HideSmallBanner();
}

void AdsCaller::ShowInterstitial() {
    if (mediation && internetReachable()) mediation->ShowInterstitial();
}

void AdsCaller::showRewarded(void (AdsCaller::*grant)()) {
    if (!mediation) return;
    offerRewardedVideo(*mediation, [self = Ref<AdsCaller>(this), grant] {
        if (AdsCaller* caller = self.get()) (caller->*grant)();
    });
}

// Without the store's manager there is no cue to play and nothing to grant.
void AdsCaller::WatchVideoFreeCash() {
    if (!gameManager) return;
    if (gameManager->BtnClickFx) gameManager->BtnClickFx->play();
    runtime().log().write("Watch Video Free Cash");
    showRewarded(&AdsCaller::GiveCash);
}

void AdsCaller::WatchVideoFreeCashMenu() {
    if (!gameManager) return;
    if (gameManager->BtnClickFx) gameManager->BtnClickFx->play();
    runtime().log().write("Watch Video Free Cash Menu");
    showRewarded(&AdsCaller::GiveCashMenu);
}

void AdsCaller::WatchVideoFreeEnergy() {
    if (!gameManager) return;
    if (gameManager->BtnClickFx) gameManager->BtnClickFx->play();
    runtime().log().write("Watch Video Free Energy");
    showRewarded(&AdsCaller::GiveEnergy);
}

void AdsCaller::GiveCash() {
    // Tested again because time passes between the button press and the reward.
    if (gameManager) gameManager->AddCash(10);
}

void AdsCaller::GiveCashMenu() {
    if (gameManager) gameManager->AddCash(50);
}

void AdsCaller::GiveEnergy() {
    if (gameManager) gameManager->UpdateEnergy(10);
}

}  // namespace cardgame
