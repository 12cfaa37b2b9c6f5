#include "ads/LaunchSurvivors.h"

#include "ads/Ads_Manager.h"
#include "platform/scene/Runtime.h"
#include "platform/services/ServiceSettings.h"

namespace cardgame {

void createLaunchSurvivors(Runtime& runtime) {
    if (runtime.findObjectOfType<Ads_Manager>(true)) return;
    const ServiceSettings& settings = runtime.service<ServiceSettings>();
    GameObject& object = runtime.createObject("Ads_Manager");
    Ads_Manager& ads = object.addComponent<Ads_Manager>();
    ads.BannerId = settings.adUnits.banner;
    ads.Banner2Id = settings.adUnits.banner2;
    ads.MrecId = settings.adUnits.mrec;
    ads.IntersId = settings.adUnits.interstitial;
    ads.RewardId = settings.adUnits.rewarded;
    ads.AppOpenId = settings.adUnits.appOpen;
    ads.MediationKey = settings.sdkKey;
    // No banner over the launch screen: the menu and the store show it when they come up.
    ads.isShowBanner = false;
    // Marked now as well as at its start, so a scene load before its first frame keeps it too.
    runtime.markSurvivesLoads(object);
}

SceneList::Builder withLaunchSurvivors(SceneList::Builder builder) {
    return [builder = std::move(builder)](Runtime& runtime) {
        createLaunchSurvivors(runtime);
        builder(runtime);
    };
}

}  // namespace cardgame
