#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Signal.h"
#include "platform/services/AdEvents.h"
#include "platform/services/AdScreen.h"
#include "platform/services/AdTypes.h"
#include "platform/services/ServiceSettings.h"

namespace cardgame {

class Runtime;

// The ad mediation SDK as the game sees it: a stand-in network that fills its adverts itself.
//
// Loads take the behaviour's latency and succeed when the internet is reachable and fill is on (and
// no forced failure is pending); the SDK must be initialised first. A load asked for while the same
// unit is loading, ready or showing is ignored. A full-screen advert (interstitial, rewarded, app-open)
// shows over the game with a countdown: the game's sounds are muted and what the player holds is let
// go; a rewarded video earns its reward when the countdown ends. In headless runs the advert closes by
// itself then (unless told to wait, as a replay of the window's play is); in the window the player
// closes it with its close control (a rewarded video can be
// skipped before, without its reward). Showing never pauses the application. Banners and the MREC
// load once created and refresh while shown; each creative that becomes visible is one paid
// impression, as is each full-screen advert displayed.
//
// Every event reaches its listeners on the frame thread, through the scheduler. Frame thread only.
class AdMediation {
  public:
    static constexpr std::string_view kPlatformName = "HouseMediation";
    // How an attribution report names this mediation.
    static constexpr std::string_view kAttributionCode = "house_mediation";

    explicit AdMediation(Runtime& runtime);
    AdMediation(const AdMediation&) = delete;
    AdMediation& operator=(const AdMediation&) = delete;

    // ---- set-up ----
    void setHasUserConsent(bool consent) { consent_ = consent; }
    bool hasUserConsent() const { return consent_; }
    // The key is kept and never printed.
    void setSdkKey(std::string key) { sdkKey_ = std::move(key); }
    bool hasSdkKey() const { return !sdkKey_.empty(); }
    // Completes after the behaviour's initialisation time with the initialised event; without a key,
    // or a second time, it logs why and does nothing.
    void initializeSdk();
    bool isInitialized() const { return initialized_; }
    Signal<const SdkConfiguration&> initialized;

    // ---- banners and the MREC: harmless on a unit not created ----
    void createBanner(const std::string& unit, AdPosition position) {
        createView(AdFormat::Banner, unit, position);
    }
    void setBannerWidth(const std::string& unit, float width);
    void updateBannerPosition(const std::string& unit, AdPosition position) { moveView(unit, position); }
    void showBanner(const std::string& unit) { setViewVisible(unit, true); }
    void hideBanner(const std::string& unit) { setViewVisible(unit, false); }
    void createMRec(const std::string& unit, AdPosition position) {
        createView(AdFormat::Mrec, unit, position);
    }
    void updateMRecPosition(const std::string& unit, AdPosition position) { moveView(unit, position); }
    void showMRec(const std::string& unit) { setViewVisible(unit, true); }
    void hideMRec(const std::string& unit) { setViewVisible(unit, false); }

    // ---- interstitial, rewarded video, app-open ----
    void loadAd(AdFormat format, const std::string& unit);
    bool isAdReady(AdFormat format, const std::string& unit) const;
    // A unit not ready, or another advert showing, gets the display-failed event.
    void showAd(AdFormat format, const std::string& unit);

    AdEvents& events(AdFormat format) { return events_[static_cast<size_t>(format)]; }

    // ---- behaviour (settings, tests and the scenario runner) ----
    AdNetworkBehaviour& behaviour() { return behaviour_; }
    void setFill(bool fill) { behaviour_.fill = fill; }
    void setLoadSeconds(double seconds) { behaviour_.loadSeconds = seconds < 0 ? 0 : seconds; }
    // The next `count` loads of full-screen adverts fail, whatever else holds.
    void failNextLoads(int count) { forcedFailures_ = count < 0 ? 0 : count; }
    int forcedFailuresLeft() const { return forcedFailures_; }
    // Whether a full-screen advert closes by itself when its countdown ends (headless runs) or waits
    // for its close control (the window).
    void setClosesItself(bool closes) { closesItself_ = closes; }
    bool closesItself() const { return closesItself_; }

    // ---- what shows ----
    struct View {
        AdFormat format = AdFormat::Banner;
        AdPosition position = AdPosition::TopCenter;
        float width = 320;
        bool visible = false;
        bool loaded = false;
    };
    const View* view(const std::string& unit) const;
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        double endsAt = 0;  // real time the countdown ends
        bool countdownOver = false;
    };
    const std::optional<Showing>& showing() const { return showing_; }
    // Seconds left on the countdown of the advert showing; 0 when none.
    double secondsLeft() const;
    int paidImpressions() const { return paidImpressions_; }

    // The full-screen advert's controls: close once its countdown is over; skip a rewarded video
    // before (no reward). Each returns false when it does not apply now.
    bool closeAdvert();
    bool skipAdvert();
    // The player tapped the advert (full-screen or a banner's unit).
    void clickAdvert(const std::string& unit);

  private:
    enum class UnitState { Idle, Loading, Ready, Showing };
    struct Unit {
        UnitState state = UnitState::Idle;
    };
    struct ViewSlot {
        View view;
        bool loading = false;
        bool paid = false;        // the creative showing has been paid for
        uint64_t generation = 0;  // bumps at each creative, so an older refresh timer does nothing
    };

    void deliver(std::function<void()> event, double delay = 0);
    AdInfo infoFor(AdFormat format, const std::string& unit) const;
    double revenueOf(AdFormat format) const;
    double showSecondsOf(AdFormat format) const;
    bool reachable();

    void finishLoad(AdFormat format, const std::string& unit, bool forcedFailure);
    void countdownEnded(uint64_t showId);
    void endShow();

    void createView(AdFormat format, const std::string& unit, AdPosition position);
    void moveView(const std::string& unit, AdPosition position);
    void setViewVisible(const std::string& unit, bool visible);
    void loadView(const std::string& unit);
    void viewLoaded(const std::string& unit, uint64_t generation);
    void payViewIfShown(const std::string& unit);
    void refreshView(const std::string& unit, uint64_t generation);
    void drawView(const std::string& unit);

    Runtime& runtime_;
    AdNetworkBehaviour behaviour_;
    AdScreen screen_;
    bool consent_ = false;
    bool closesItself_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    int forcedFailures_ = 0;
    std::array<AdEvents, 5> events_;
    // By format and id: the default settings give the app-open advert the rewarded video's id.
    std::map<std::pair<AdFormat, std::string>, Unit> units_;
    // By id alone, as the SDK addresses them: two banners given one id are one banner.
    std::map<std::string, ViewSlot> views_;
    std::optional<Showing> showing_;
    uint64_t showId_ = 0;
    bool mutedBefore_ = false;
    int paidImpressions_ = 0;
};

}  // namespace cardgame
