#pragma once

#include <functional>
#include <string>

#include "platform/scene/Runtime.h"
#include "platform/scene/Singleton.h"
#include "platform/services/AdTypes.h"
#include "platform/services/UtcClock.h"

namespace cardgame {

class AdMediation;

// The reward action of a rewarded video: runs once when the player has earned the reward.
using RewardUserDelegate = std::function<void()>;
using BannerPosition = AdPosition;
using AdViewPosition = AdPosition;

// The one component through which the game shows adverts. It initialises the mediation SDK once per
// run, keeps an interstitial, a rewarded video and an app-open advert loaded (reloading after each
// show, retrying failed loads with a back-off of 2, 4, 8, 16, 32 and then 64 seconds), shows an
// app-open advert at the first load of the run and on every return to the foreground, runs the
// caller's reward action when a rewarded video's reward is earned, and reports every paid impression
// to the analytics and attribution SDKs. It survives scene loads; callers find it by type.
//
// It tells the SDK the consent answer the player gave (the saved "ConsentAd"), at start and whenever
// the answer changes. While the launch screen's consent question waits for its answer, no full-screen
// advert shows: the first app-open advert of the run is kept until the player has answered.
class Ads_Manager : public Component {
  public:
    std::string BannerId;
    std::string Banner2Id;
    std::string MrecId;
    std::string IntersId;
    std::string RewardId;
    std::string AppOpenId;
    // The mediation account's key: a secret, so it is not a registered field and never printed.
    std::string MediationKey;
    BannerPosition _BannerPosition = BannerPosition::TopCenter;
    BannerPosition _BannerPosition2 = BannerPosition::TopCenter;
    AdViewPosition _MRecPosition = AdViewPosition::BottomLeft;
    bool isShowBanner = false;

    // What a class would keep in static fields, per run.
    struct Statics {
        RewardUserDelegate NotifyReward;
        // The smallest time point: the first delay test of a run passes.
        UtcClock::TimePoint TimeForAppOpenAds = UtcClock::TimePoint::min();
        bool firstOpen = true;
    };
    static Statics& statics(Runtime& runtime) { return runtime.statics<Statics>(); }
    static Ref<Ads_Manager> instance(Runtime& runtime) { return instanceOf<Ads_Manager>(runtime); }
    // The one manager in the loaded scenes (survivors included); null when there is none.
    static Ref<Ads_Manager> find(Runtime& runtime);

    static constexpr double kAppOpenDelaySeconds = 30;

    static void describe(TypeBuilder<Ads_Manager>& t);

    void start() override;
    void onApplicationPause(bool paused) override;

    void InitialMediation();
    void InitializeBannerAds();
    void ShowSmallBanner();
    void HideSmallBanner();
    void ResetBannerPos(BannerPosition pos);
    void InitializeBanner2Ads();
    void HideBanner2();
    void ShowBanner2();
    void InitializeMRecAds();
    void ShowMediumBanner();
    void HideMediumBanner();
    void ResetMediumBannerPos(AdViewPosition pos);
    void InitializeInterstitialAds();
    void ShowInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void ShowRewardedVideo(RewardUserDelegate reward);
    void InitializeAppOpenAds();
    void ShowAppOpen();
    bool isDealayCompleteForAppOpenAds();
    void setTime1ForAds();
    // The consent question is on the screen: full-screen adverts wait for its answer.
    void WaitForConsent();
    // The saved answer changed or was given: tell the SDK, and show what waited for it.
    void ConsentAnswered();
    bool waitingForConsent() const { return waitingForConsent_; }

    int retryAttempt() const { return retryAttempt_; }

  private:
    AdMediation& sdk();
    bool internetReachable();
    void log(const std::string& step);

    void LoadInterstitial();
    void LoadAppOpen();
    void OnSdkInitialized();
    void OnAdRevenuePaidEvent(const std::string& adUnitId, const AdInfo& impressionData);
    void OnInterstitialLoadedEvent();
    void OnInterstitialLoadFailedEvent();
    void OnInterstitialAdFailedToDisplayEvent();
    void OnInterstitialHiddenEvent();
    void OnRewardedAdLoadedEvent();
    void OnRewardedAdLoadFailedEvent();
    void OnRewardedAdFailedToDisplayEvent();
    void OnRewardedAdHiddenEvent();
    void OnRewardedAdReceivedRewardEvent();
    void OnAppOpenLoadedEvent();
    void OnAppOpenHiddenEvent();
    // 2 to the power of min(6, retryAttempt) seconds.
    double retryDelay() const;
    void reportConsent();

    int retryAttempt_ = 0;
    bool waitingForConsent_ = false;
    bool appOpenWaiting_ = false;  // the first app-open advert loaded while the question was open
};

}  // namespace cardgame
