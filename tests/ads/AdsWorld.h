#pragma once

#include "ads/Ads_Manager.h"
#include "platform/services/AdMediation.h"
#include "platform/services/ServiceSettings.h"
#include "support/World.h"

namespace cardgame::testing {

// A headless run with the ad manager as the launch scene makes it, on the stand-in's default timing:
// everything loaded at 2 s, the first app-open advert shown from 2 s to 7 s and loaded again at 8.5 s.
struct AdsWorld {
    World world;
    AdMediation& ads;
    Ref<Ads_Manager> manager;

    explicit AdsWorld(bool online = true, bool withManager = true)
        : world([online] {
              RuntimeOptions o;
              o.reachable = online;
              return o;
          }()),
          ads(world->service<AdMediation>()) {
        if (!withManager) return;
        const ServiceSettings& s = world->service<ServiceSettings>();
        Ads_Manager& m = world.object("Ads_Manager").addComponent<Ads_Manager>();
        m.BannerId = s.adUnits.banner;
        m.Banner2Id = s.adUnits.banner2;
        m.MrecId = s.adUnits.mrec;
        m.IntersId = s.adUnits.interstitial;
        m.RewardId = s.adUnits.rewarded;
        m.AppOpenId = s.adUnits.appOpen;
        m.MediationKey = s.sdkKey;
        manager = Ref<Ads_Manager>(m);
    }

    // Past the first app-open advert, with every format loaded again.
    void settle() { world.run(9); }
};

}  // namespace cardgame::testing
