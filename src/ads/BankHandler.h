#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class Ads_Manager;
class GameManager;

// The bank screen's watch-video buttons: they play the click cue and log, and show no video.
class BankHandler : public Component {
  public:
    static void describe(TypeBuilder<BankHandler>& t);

    void start() override;

    void WatchVideoFreeCash();
    void WatchVideoFreeEnergy();

  private:
    void clickCue();

    Ref<Ads_Manager> mediation;
    Ref<GameManager> gameManager;
};

}  // namespace cardgame
