/*
 * Asks the advert manager found in awake() for the small banner; with no manager or no network,
 * that activation passes without a request.
 */
#include "ads/BannerAdz.h"

#include "ads/Ads_Manager.h"
#include "platform/device/Reachability.h"

namespace cardgame {

void BannerAdz::describe(TypeBuilder<BannerAdz>& t) {
    t.name("BannerAdz");
    t.field("mediation", &BannerAdz::mediation);
}

void BannerAdz::awake() {
    mediation = Ads_Manager::find(runtime());
}

void BannerAdz::onEnable() {
    if (mediation && runtime().service<Reachability>().reachable()) mediation->ShowSmallBanner();
}

}  // namespace cardgame
