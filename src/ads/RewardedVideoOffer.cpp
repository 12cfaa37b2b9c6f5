#include "ads/RewardedVideoOffer.h"

#include "platform/device/Reachability.h"
#include "platform/device/ToastService.h"
#include "platform/services/AdMediation.h"

namespace cardgame {

bool offerRewardedVideo(Ads_Manager& mediation, RewardUserDelegate reward) {
    Runtime& runtime = mediation.runtime();
    const bool ready = !mediation.waitingForConsent() &&
                       runtime.service<AdMediation>().isAdReady(AdFormat::Rewarded, mediation.RewardId);
    // Asked either way, as the button always asks; with nothing ready it keeps no action and shows nothing.
    mediation.ShowRewardedVideo(std::move(reward));
    if (ready) return true;
    runtime.service<ToastService>().show(runtime.service<Reachability>().reachable() ? kNoAdLoadedToast
                                                                                     : kNoInternetToast);
    return false;
}

}  // namespace cardgame
