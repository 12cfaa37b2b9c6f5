#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class Ads_Manager;
class GameManager;

// The bank screen's watch-video buttons: each plays the click cue, logs, and offers a rewarded video
// that grants 10 cash or 10 energy once watched (or a toast says why no video plays).
class BankHandler : public Component {
  public:
    static void describe(TypeBuilder<BankHandler>& t);

    void start() override;

    void WatchVideoFreeCash();
    void WatchVideoFreeEnergy();

  private:
    void clickCue();
    void showRewarded(void (BankHandler::*grant)());
    void GiveCash();
    void GiveEnergy();

    Ref<Ads_Manager> mediation;
    Ref<GameManager> gameManager;
};

}  // namespace cardgame
