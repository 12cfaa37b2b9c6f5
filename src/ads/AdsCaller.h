#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class Ads_Manager;
class GameManager;

// The store HUD's advert buttons: the banner, an interstitial, and the watch-video buttons whose
// reward is 10 cash, 50 cash or 10 energy, granted through the store's GameManager.
class AdsCaller : public Component {
  public:
    static void describe(TypeBuilder<AdsCaller>& t);

    void start() override;

    void ShowBannerAd();
    void HideBannerAd();
    void ShowInterstitial();
    void WatchVideoFreeCash();
    void WatchVideoFreeCashMenu();
    void WatchVideoFreeEnergy();

  private:
    bool internetReachable();
    // Hands `grant` to the manager as the reward action; it does nothing once this caller is gone.
    void showRewarded(void (AdsCaller::*grant)());
    void GiveCash();
    void GiveCashMenu();
    void GiveEnergy();

    Ref<Ads_Manager> mediation;
    Ref<GameManager> gameManager;
};

}  // namespace cardgame
