/*
 * Asks the advert manager found in awake() for an interstitial; an activation without a manager or
 * network is skipped and not made up for later.
 */
#include "ads/Show_InterstitialAd.h"

#include "ads/Ads_Manager.h"
#include "platform/device/Reachability.h"

namespace cardgame {

void Show_InterstitialAd::describe(TypeBuilder<Show_InterstitialAd>& t) {
    t.name("Show_InterstitialAd");
    t.field("mediation", &Show_InterstitialAd::mediation);
}

void Show_InterstitialAd::awake() {
    mediation = Ads_Manager::find(runtime());
}

void Show_InterstitialAd::onEnable() {
    if (mediation && runtime().service<Reachability>().reachable()) mediation->ShowInterstitial();
}

}  // namespace cardgame
