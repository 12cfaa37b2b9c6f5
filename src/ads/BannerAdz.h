#pragma once

#include "platform/scene/Runtime.h"

namespace cardgame {

class Ads_Manager;

// Shows the banner, at its configured place, whenever its object is activated.
class BannerAdz : public Component {
  public:
    static void describe(TypeBuilder<BannerAdz>& t);

    void awake() override;
    void onEnable() override;

  private:
    Ref<Ads_Manager> mediation;
};

}  // namespace cardgame
