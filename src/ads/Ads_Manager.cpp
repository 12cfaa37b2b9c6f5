#include "ads/Ads_Manager.h"

#include <algorithm>
#include <cmath>

#include "core/Prefs.h"
#include "platform/device/Reachability.h"
#include "platform/services/AdMediation.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"

namespace cardgame {

namespace {

constexpr const char* kCurrency = "USD";

// A listener that calls one of the manager's handlers while the manager lives.
template <class... Args>
auto handler(Ads_Manager& manager, void (Ads_Manager::*fn)()) {
    // Args repeats the event's parameter list, because the lambda has to accept what the event
    // passes; the values are dropped, so handlers made this way take no arguments. The Ref is
    // tested on each call, since the SDK's event lists may outlive the manager.
    return [self = Ref<Ads_Manager>(&manager), fn](Args...) {
        if (Ads_Manager* m = self.get()) (m->*fn)();
    };
}

}  // namespace

void Ads_Manager::describe(TypeBuilder<Ads_Manager>& t) {
    t.name("Ads_Manager");
    t.field("BannerId", &Ads_Manager::BannerId);
    t.field("Banner2Id", &Ads_Manager::Banner2Id);
    t.field("MrecId", &Ads_Manager::MrecId);
    t.field("IntersId", &Ads_Manager::IntersId);
    t.field("RewardId", &Ads_Manager::RewardId);
    t.field("AppOpenId", &Ads_Manager::AppOpenId);
    t.field("_BannerPosition", &Ads_Manager::_BannerPosition);
    t.field("_BannerPosition2", &Ads_Manager::_BannerPosition2);
    t.field("_MRecPosition", &Ads_Manager::_MRecPosition);
    t.field("isShowBanner", &Ads_Manager::isShowBanner);
    t.field("retryAttempt", [](const Ads_Manager& m) { return m.retryAttempt_; });
    t.field("firstOpen", [](const Ads_Manager& m) { return statics(m.runtime()).firstOpen; });
    t.field("waitingForConsent", [](const Ads_Manager& m) { return m.waitingForConsent_; });
    t.operation("InitialMediation", &Ads_Manager::InitialMediation);
    t.operation("ShowSmallBanner", &Ads_Manager::ShowSmallBanner);
    t.operation("HideSmallBanner", &Ads_Manager::HideSmallBanner);
    t.operation("InitializeBanner2Ads", &Ads_Manager::InitializeBanner2Ads);
    t.operation("HideBanner2", &Ads_Manager::HideBanner2);
    t.operation("ShowBanner2", &Ads_Manager::ShowBanner2);
    t.operation("InitializeMRecAds", &Ads_Manager::InitializeMRecAds);
    t.operation("ShowMediumBanner", &Ads_Manager::ShowMediumBanner);
    t.operation("HideMediumBanner", &Ads_Manager::HideMediumBanner);
    t.operation("ShowInterstitial", &Ads_Manager::ShowInterstitial);
    t.operation("LoadInterstitial", &Ads_Manager::LoadInterstitial);
    t.operation("LoadRewardedAd", &Ads_Manager::LoadRewardedAd);
    t.operation("ShowAppOpen", &Ads_Manager::ShowAppOpen);
    t.operation("setTime1ForAds", &Ads_Manager::setTime1ForAds);
    t.operation("WaitForConsent", &Ads_Manager::WaitForConsent);
    t.operation("ConsentAnswered", &Ads_Manager::ConsentAnswered);
}

Ref<Ads_Manager> Ads_Manager::find(Runtime& runtime) {
    return runtime.findObjectOfType<Ads_Manager>();
}

AdMediation& Ads_Manager::sdk() {
    return runtime().service<AdMediation>();
}

bool Ads_Manager::internetReachable() {
    return runtime().service<Reachability>().reachable();
}

void Ads_Manager::log(const std::string& step) {
    runtime().log().write(std::string(AdMediation::kPlatformName) + ": " + step);
}

// Doubles the wait with each failure and stops growing at six: one failure gives 2 seconds, three
// give 8, six or more give 64. Interstitial and rewarded loads share the counter, so one failure
// of each gives 2 and then 4 seconds, and a successful load of either kind sets it back to 0.
double Ads_Manager::retryDelay() const {
    return std::pow(2.0, std::min(6, retryAttempt_));
}

// ---- start and initialisation ----

void Ads_Manager::start() {
    runtime().markSurvivesLoads(gameObject());
    claim(*this);
    InitialMediation();
}

void Ads_Manager::InitialMediation() {
    AdMediation& ads = sdk();
    reportConsent();
    log("initialising the SDK");
    ads.initialized.add([self = Ref<Ads_Manager>(this)](const SdkConfiguration&) {
        if (Ads_Manager* m = self.get()) m->OnSdkInitialized();
    });
    ads.setSdkKey(MediationKey);
    ads.initializeSdk();
    // The banner does not exist yet; this shows nothing, and the banner shows once it is created.
    if (isShowBanner) ShowSmallBanner();
}

void Ads_Manager::OnSdkInitialized() {
    runtime().log().write("InitSuccess");
    // Without the internet now, the banner, the interstitial and the app-open advert stay off for the run.
    if (internetReachable()) {
        InitializeBannerAds();
        InitializeInterstitialAds();
        InitializeAppOpenAds();
    }
    // Outside the internet check: rewarded loading starts either way, and a failed load comes back
    // through the retry, so videos can still become available once the connection returns.
    InitializeRewardedAds();

    AdMediation& ads = sdk();
    ads.events(AdFormat::Interstitial)
        .hidden.add(
            handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnInterstitialHiddenEvent));
    // One lambda serves all five formats. Unlike handler, it passes the event's values on, since
    // AdInfo carries the amount to report.
    auto revenue = [self = Ref<Ads_Manager>(this)](const std::string& unit, const AdInfo& info) {
        if (Ads_Manager* m = self.get()) m->OnAdRevenuePaidEvent(unit, info);
    };
    for (AdFormat format :
         {AdFormat::Rewarded, AdFormat::Banner, AdFormat::Mrec, AdFormat::Interstitial, AdFormat::AppOpen})
        ads.events(format).revenuePaid.add(revenue);
    ads.events(AdFormat::Rewarded)
        .hidden.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnRewardedAdHiddenEvent));
}

// ---- banners and the MREC ----

void Ads_Manager::InitializeBannerAds() {
    sdk().createBanner(BannerId, _BannerPosition);
    sdk().setBannerWidth(BannerId, 300.0f);
    runtime().log().write("Initialized Banner");
    if (isShowBanner) ShowSmallBanner();
}

void Ads_Manager::ShowSmallBanner() {
    if (!internetReachable()) return;
    // Hides, moves and shows again, so a position given earlier to ResetBannerPos is replaced by
    // _BannerPosition here.
    sdk().hideBanner(BannerId);
    sdk().updateBannerPosition(BannerId, _BannerPosition);
    sdk().showBanner(BannerId);
    runtime().log().write("Show Banner");
}

void Ads_Manager::HideSmallBanner() {
    sdk().hideBanner(BannerId);
    runtime().log().write("Hide Banner");
}

// The new position goes to the SDK only and is not stored in _BannerPosition. There is no internet
// check, and the banner is asked to show even if it was hidden before.
void Ads_Manager::ResetBannerPos(BannerPosition pos) {
    sdk().hideBanner(BannerId);
    sdk().updateBannerPosition(BannerId, pos);
    sdk().showBanner(BannerId);
}

// OnSdkInitialized does not create the second banner, so this has to be called before ShowBanner2
// has a banner to show.
void Ads_Manager::InitializeBanner2Ads() {
    sdk().createBanner(Banner2Id, _BannerPosition2);
    sdk().setBannerWidth(Banner2Id, 300.0f);
    runtime().log().write("Banner 2 initialized");
}

void Ads_Manager::HideBanner2() {
    sdk().hideBanner(Banner2Id);
    runtime().log().write("Hide Banner 2");
}

void Ads_Manager::ShowBanner2() {
    if (!internetReachable()) return;
    sdk().showBanner(Banner2Id);
    runtime().log().write("Show Banner 2");
}

void Ads_Manager::InitializeMRecAds() {
    log("creating the MREC");
    sdk().createMRec(MrecId, _MRecPosition);
    // The MREC follows the same isShowBanner switch as the banner; with it off, ShowMediumBanner
    // has to be called separately.
    if (isShowBanner) ShowMediumBanner();
}

void Ads_Manager::ShowMediumBanner() {
    if (!internetReachable()) return;
    log("showing the MREC");
    sdk().showMRec(MrecId);
}

void Ads_Manager::HideMediumBanner() {
    log("hiding the MREC");
    sdk().hideMRec(MrecId);
}

void Ads_Manager::ResetMediumBannerPos(AdViewPosition pos) {
    sdk().hideMRec(MrecId);
    sdk().updateMRecPosition(MrecId, pos);
    sdk().showMRec(MrecId);
}

// ---- interstitial ----

// Displayed and clicked need nothing, so they are not listened to.
void Ads_Manager::InitializeInterstitialAds() {
    // The listeners go on before the first load is requested, so that its loaded or failed event
    // is not missed; the rewarded and app-open set-ups keep the same order.
    AdEvents& ev = sdk().events(AdFormat::Interstitial);
    ev.loaded.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnInterstitialLoadedEvent));
    ev.loadFailed.add(
        handler<const std::string&, const AdErrorInfo&>(*this, &Ads_Manager::OnInterstitialLoadFailedEvent));
    ev.displayFailed.add(handler<const std::string&, const AdErrorInfo&, const AdInfo&>(
        *this, &Ads_Manager::OnInterstitialAdFailedToDisplayEvent));
    ev.hidden.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnInterstitialHiddenEvent));
    LoadInterstitial();
}

void Ads_Manager::LoadInterstitial() {
    if (!internetReachable()) return;
    log("loading an interstitial");
    sdk().loadAd(AdFormat::Interstitial, IntersId);
}

void Ads_Manager::ShowInterstitial() {
    if (!internetReachable() || waitingForConsent_) return;
    log("showing an interstitial if one is ready");
    if (sdk().isAdReady(AdFormat::Interstitial, IntersId)) sdk().showAd(AdFormat::Interstitial, IntersId);
}

void Ads_Manager::OnInterstitialLoadedEvent() {
    retryAttempt_ = 0;
}

void Ads_Manager::OnInterstitialLoadFailedEvent() {
    // Counted before the delay is worked out, so a first failure waits 2 seconds, not 1.
    ++retryAttempt_;
    invoke("LoadInterstitial", retryDelay());
}

void Ads_Manager::OnInterstitialAdFailedToDisplayEvent() {
    LoadInterstitial();
}

void Ads_Manager::OnInterstitialHiddenEvent() {
    LoadInterstitial();
}

// ---- rewarded video ----

void Ads_Manager::InitializeRewardedAds() {
    AdEvents& ev = sdk().events(AdFormat::Rewarded);
    ev.loaded.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnRewardedAdLoadedEvent));
    ev.loadFailed.add(
        handler<const std::string&, const AdErrorInfo&>(*this, &Ads_Manager::OnRewardedAdLoadFailedEvent));
    ev.displayFailed.add(handler<const std::string&, const AdErrorInfo&, const AdInfo&>(
        *this, &Ads_Manager::OnRewardedAdFailedToDisplayEvent));
    ev.hidden.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnRewardedAdHiddenEvent));
    ev.rewardReceived.add(handler<const std::string&, const AdReward&, const AdInfo&>(
        *this, &Ads_Manager::OnRewardedAdReceivedRewardEvent));
    LoadRewardedAd();
}

void Ads_Manager::LoadRewardedAd() {
    log("loading a rewarded video");
    sdk().loadAd(AdFormat::Rewarded, RewardId);
}

void Ads_Manager::ShowRewardedVideo(RewardUserDelegate reward) {
    log("showing a rewarded video if one is ready");
    if (waitingForConsent_ || !sdk().isAdReady(AdFormat::Rewarded, RewardId)) return;
    statics(runtime()).NotifyReward = std::move(reward);
    sdk().showAd(AdFormat::Rewarded, RewardId);
}

void Ads_Manager::OnRewardedAdLoadedEvent() {
    retryAttempt_ = 0;
}

void Ads_Manager::OnRewardedAdLoadFailedEvent() {
    ++retryAttempt_;
    invoke("LoadRewardedAd", retryDelay());
}

void Ads_Manager::OnRewardedAdFailedToDisplayEvent() {
    LoadRewardedAd();
}

void Ads_Manager::OnRewardedAdHiddenEvent() {
    LoadRewardedAd();
}

void Ads_Manager::OnRewardedAdReceivedRewardEvent() {
    runtime().log().write("Reward should give to user ");
    // A copy: the action may start another video, which replaces the stored one.
    if (RewardUserDelegate action = statics(runtime()).NotifyReward) action();
}

// ---- app-open ----

void Ads_Manager::InitializeAppOpenAds() {
    AdEvents& ev = sdk().events(AdFormat::AppOpen);
    ev.loaded.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnAppOpenLoadedEvent));
    ev.hidden.add(handler<const std::string&, const AdInfo&>(*this, &Ads_Manager::OnAppOpenHiddenEvent));
    LoadAppOpen();
}

void Ads_Manager::LoadAppOpen() {
    if (!internetReachable()) return;
    log("loading an app-open advert");
    sdk().loadAd(AdFormat::AppOpen, AppOpenId);
}

void Ads_Manager::ShowAppOpen() {
    if (!internetReachable() || waitingForConsent_) return;
    log("showing an app-open advert if one is ready");
    if (!sdk().isAdReady(AdFormat::AppOpen, AppOpenId)) return;
    log("an app-open advert is ready");
    sdk().showAd(AdFormat::AppOpen, AppOpenId);
}

void Ads_Manager::OnAppOpenLoadedEvent() {
    Statics& s = statics(runtime());
    if (!s.firstOpen) return;
    s.firstOpen = false;
    runtime().log().write("FirstOpen AppOpen Ad");
    if (waitingForConsent_) {
        appOpenWaiting_ = true;
        return;
    }
    ShowAppOpen();
}

void Ads_Manager::OnAppOpenHiddenEvent() {
    LoadAppOpen();
}

void Ads_Manager::onApplicationPause(bool paused) {
    // Acts on the return to the app, not on leaving it. Until the first app-open advert has
    // loaded, firstOpen is still true and OnAppOpenLoadedEvent does the showing instead.
    if (!paused && !statics(runtime()).firstOpen) ShowAppOpen();
}

// Asking has an effect: a true answer also moves the mark to now, so the next true answer needs
// more than kAppOpenDelaySeconds to pass again. The comparison is strict, so exactly that many
// seconds is not yet due.
bool Ads_Manager::isDealayCompleteForAppOpenAds() {
    const UtcClock::TimePoint now = runtime().service<UtcClock>().now();
    const UtcClock::TimePoint last = statics(runtime()).TimeForAppOpenAds;
    // From the smallest time point the difference would overflow; it is simply long ago.
    const bool due = last == UtcClock::TimePoint::min() ||
                     now - last > std::chrono::duration<double>(kAppOpenDelaySeconds);
    if (due) setTime1ForAds();
    return due;
}

void Ads_Manager::setTime1ForAds() {
    statics(runtime()).TimeForAppOpenAds = runtime().service<UtcClock>().now();
}

// ---- consent ----

void Ads_Manager::reportConsent() {
    // Any answer but 0 counts as given, as the launch screen counts it.
    const bool given = readSetting(runtime(), keys::ConsentAd) != 0;
    sdk().setHasUserConsent(given);
    log(given ? "user consent given" : "user consent not given");
}

void Ads_Manager::WaitForConsent() {
    waitingForConsent_ = true;
}

void Ads_Manager::ConsentAnswered() {
    reportConsent();
    waitingForConsent_ = false;
    if (appOpenWaiting_) {
        appOpenWaiting_ = false;
        ShowAppOpen();
    }
}

// ---- revenue ----

void Ads_Manager::OnAdRevenuePaidEvent(const std::string&, const AdInfo& impressionData) {
    // Only the analytics call sits inside the try, so after an AnalyticsError the attribution call
    // below still runs.
    try {
        runtime().service<Analytics>().logEvent("ad_impression",
                                                {{"ad_platform", std::string(AdMediation::kPlatformName)},
                                                 {"ad_source", impressionData.networkName},
                                                 {"ad_unit_name", impressionData.adUnitIdentifier},
                                                 {"ad_format", impressionData.format},
                                                 {"value", impressionData.revenue},
                                                 {"currency", std::string(kCurrency)}});
    } catch (const AnalyticsError& e) {
        // An SDK event handler must not take the frame down with it.
        runtime().log().write(std::string("ad_impression not logged: ") + e.what());
    }
    // Sends the same network, revenue, currency, unit and format as the analytics event, so the
    // two reports describe the same impression.
    runtime().service<Attribution>().trackAdRevenue(
        {impressionData.networkName,
         std::string(AdMediation::kAttributionCode),
         impressionData.revenue,
         kCurrency,
         {{"ad_unit", impressionData.adUnitIdentifier}, {"ad_type", impressionData.format}}});
}

}  // namespace cardgame
