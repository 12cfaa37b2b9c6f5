#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class Ads_Manager;

// Shows an interstitial, if one is ready, whenever its object is activated.
class Show_InterstitialAd : public Component {
  public:
    static void describe(TypeBuilder<Show_InterstitialAd>& t);

    void awake() override;
    void onEnable() override;

  private:
    Ref<Ads_Manager> mediation;
};

}  // namespace cardgame
