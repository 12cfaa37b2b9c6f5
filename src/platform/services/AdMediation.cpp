#include "platform/services/AdMediation.h"

#include <algorithm>

#include "platform/audio/AudioService.h"
#include "platform/device/Reachability.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

namespace {

bool isFullScreen(AdFormat format) {
    return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::AppOpen;
}

}  // namespace

AdMediation::AdMediation(Runtime& runtime)
    : runtime_(runtime),
      behaviour_(runtime.service<ServiceSettings>().network),
      screen_(runtime),
      closesItself_(runtime.options().headless) {}

// Even with a delay of 0 the event goes through the queue, so listeners do not run inside the call
// that caused it. Equal delays keep the order of the deliver() calls.
void AdMediation::deliver(std::function<void()> event, double delay) {
    // Real time: adverts load and count down while the game's time scale is 0 as well.
    runtime_.scheduler().schedule(Handle{}, std::string(kPlatformName), delay, std::move(event), true);
}

bool AdMediation::reachable() {
    return runtime_.service<Reachability>().reachable();
}

double AdMediation::revenueOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Banner:
            return behaviour_.bannerRevenue;
        case AdFormat::Mrec:
            return behaviour_.mrecRevenue;
        case AdFormat::Interstitial:
            return behaviour_.interstitialRevenue;
        case AdFormat::Rewarded:
            return behaviour_.rewardedRevenue;
        case AdFormat::AppOpen:
            return behaviour_.appOpenRevenue;
    }
    return 0;
}

double AdMediation::showSecondsOf(AdFormat format) const {
    switch (format) {
        case AdFormat::Rewarded:
            return behaviour_.rewardedSeconds;
        case AdFormat::AppOpen:
            return behaviour_.appOpenSeconds;
        default:
            return behaviour_.interstitialSeconds;
    }
}

// Revenue is read from the behaviour now; an event that captures the result keeps that figure even
// if the behaviour changes before delivery.
AdInfo AdMediation::infoFor(AdFormat format, const std::string& unit) const {
    return {behaviour_.networkName, unit, std::string(adFormatName(format)), revenueOf(format)};
}

// ---- set-up ----

void AdMediation::initializeSdk() {
    if (initialized_ || initializing_) {
        runtime_.log().write(std::string(kPlatformName) +
                             ": already initialised; the second call does nothing");
        return;
    }
    if (sdkKey_.empty()) {
        runtime_.log().write(std::string(kPlatformName) + ": no SDK key is set; adverts stay off");
        return;
    }
    // Set for the length of the delay, so a second call in that time is refused as well.
    initializing_ = true;
    deliver(
        [this] {
            initializing_ = false;
            initialized_ = true;
            // Consent is read on completion, so a change made during the delay counts. A listener
            // may create banners here; those start loading themselves, and the loop below skips
            // them because they are marked as loading.
            initialized.emit(SdkConfiguration{consent_, "ZZ"});
            // Banners created before the SDK was ready start loading now.
            for (auto& [unit, slot] : views_)
                if (!slot.loading && !slot.view.loaded) loadView(unit);
        },
        behaviour_.initialiseSeconds);
}

// ---- full-screen adverts ----

void AdMediation::loadAd(AdFormat format, const std::string& unit) {
    if (!isFullScreen(format)) return;
    // First use of a unit creates it as Idle.
    Unit& u = units_[{format, unit}];
    if (u.state != UnitState::Idle) return;
    if (!initialized_) {
        // The unit stays Idle, so the same load can be asked for again after initialisation.
        deliver([this, format, unit] {
            events(format).loadFailed.emit(unit, {ad_error::kNotInitialised, "the SDK is not initialised"});
        });
        return;
    }
    u.state = UnitState::Loading;
    // Forced failures go to loads in the order they are asked for.
    const bool forced = forcedFailures_ > 0;
    // The failure is used up when the load is requested, not when it finishes. After
    // failNextLoads(1), loading A and then B makes A fail, while B depends on network and fill.
    if (forced) --forcedFailures_;
    deliver([this, format, unit, forced] { finishLoad(format, unit, forced); }, behaviour_.loadSeconds);
}

// Ends a load. A forced failure is reported ahead of a missing network, and that ahead of no fill;
// both of these are checked now, not when the load was requested.
void AdMediation::finishLoad(AdFormat format, const std::string& unit, bool forcedFailure) {
    Unit& u = units_[{format, unit}];
    if (u.state != UnitState::Loading) return;
    AdErrorInfo error;
    if (forcedFailure)
        error = {ad_error::kForcedFailure, "the load was made to fail"};
    else if (!reachable())
        error = {ad_error::kNoNetwork, "no internet connection"};
    else if (!behaviour_.fill)
        error = {ad_error::kNoFill, "no fill"};
    if (error.code != 0) {
        // Back to Idle before the event, so a listener can retry with loadAd() at once instead of
        // being ignored.
        u.state = UnitState::Idle;
        events(format).loadFailed.emit(unit, error);
        return;
    }
    // Ready before the event, so a listener can call showAd() straight away.
    u.state = UnitState::Ready;
    events(format).loaded.emit(unit, infoFor(format, unit));
}

bool AdMediation::isAdReady(AdFormat format, const std::string& unit) const {
    // Looks the unit up without creating it.
    auto it = units_.find({format, unit});
    return it != units_.end() && it->second.state == UnitState::Ready;
}

void AdMediation::showAd(AdFormat format, const std::string& unit) {
    if (!isFullScreen(format)) return;
    const AdInfo info = infoFor(format, unit);
    // A refusal leaves unit states alone: an advert that was ready while another showed is still
    // ready afterwards.
    auto fail = [this, format, unit, info](AdErrorInfo error) {
        deliver([this, format, unit, info, error] { events(format).displayFailed.emit(unit, error, info); });
    };
    if (showing_) return fail({ad_error::kAlreadyShowing, "another advert is showing"});
    if (!isAdReady(format, unit)) return fail({ad_error::kNotReady, "no advert is ready for this unit"});

    units_[{format, unit}].state = UnitState::Showing;
    const double seconds = showSecondsOf(format);
    showing_ = Showing{format, unit, runtime_.clock().realTime() + seconds, false};
    // Ties the countdown timer to this showing. If advert 1 is skipped and advert 2 opens before
    // the first timer fires, that timer carries 1, finds showId_ at 2 and does nothing.
    const uint64_t id = ++showId_;

    // The advert takes the screen: the game's sounds go quiet and whatever the player held is let go.
    AudioService& audio = runtime_.service<AudioService>();
    // Remembered so that endShow() restores the player's own mute setting instead of always
    // turning sound on. One flag is enough because a second advert is refused while one shows.
    mutedBefore_ = audio.muted();
    audio.setMuted(true);
    runtime_.service<Input>().releaseAll();
    runtime_.service<Input>().setKeysBlocked(true);
    screen_.openFullScreen(format, unit, "Advert: " + info.format + " from " + info.networkName);

    // One delivery sends both events, which keeps displayed ahead of revenuePaid.
    deliver([this, format, unit, info] {
        events(format).displayed.emit(unit, info);
        ++paidImpressions_;
        events(format).revenuePaid.emit(unit, info);
    });
    deliver([this, id] { countdownEnded(id); }, seconds);
}

void AdMediation::countdownEnded(uint64_t showId) {
    if (!showing_ || showId != showId_) return;
    showing_->countdownOver = true;
    screen_.countdownOver();
    const Showing shown = *showing_;
    if (shown.format == AdFormat::Rewarded)
        events(shown.format)
            .rewardReceived.emit(shown.unit, AdReward{"reward", 1}, infoFor(shown.format, shown.unit));
    // Without a player to press the close control, the advert closes by itself.
    if (closesItself_ && showing_ && showId == showId_) endShow();
}

// The common way out for closing, skipping and the headless case. It grants no reward, as that
// happens in countdownEnded().
void AdMediation::endShow() {
    if (!showing_) return;
    // Copied before the reset, since the unit and format are still needed for the state change and
    // the hidden event.
    const Showing shown = *showing_;
    showing_.reset();
    // The advert is used up, so the unit needs another loadAd() before it can show again.
    units_[{shown.format, shown.unit}].state = UnitState::Idle;
    screen_.closeFullScreen();
    runtime_.service<AudioService>().setMuted(mutedBefore_);
    runtime_.service<Input>().setKeysBlocked(false);
    const AdInfo info = infoFor(shown.format, shown.unit);
    deliver([this, shown, info] { events(shown.format).hidden.emit(shown.unit, info); });
}

double AdMediation::secondsLeft() const {
    if (!showing_) return 0;
    // An advert can stay open after its countdown: with endsAt 30 and a clock at 32, the
    // difference of -2 becomes 0.
    return std::max(0.0, showing_->endsAt - runtime_.clock().realTime());
}

bool AdMediation::closeAdvert() {
    if (!showing_ || !showing_->countdownOver) return false;
    endShow();
    return true;
}

// With showing_ emptied here, the pending countdown timer returns early and no reward is sent.
bool AdMediation::skipAdvert() {
    if (!showing_ || showing_->format != AdFormat::Rewarded || showing_->countdownOver) return false;
    endShow();
    return true;
}

void AdMediation::clickAdvert(const std::string& unit) {
    AdFormat format;
    // The full-screen advert is asked first, so it gets the click when a banner shares its id.
    if (showing_ && showing_->unit == unit)
        format = showing_->format;
    else if (const View* v = view(unit))
        format = v->format;
    else
        return;
    const AdInfo info = infoFor(format, unit);
    deliver([this, format, unit, info] { events(format).clicked.emit(unit, info); });
}

// ---- banners and the MREC ----

const AdMediation::View* AdMediation::view(const std::string& unit) const {
    // The pointer refers into views_, whose entries are not erased in this class, so later
    // insertions leave it valid.
    auto it = views_.find(unit);
    return it == views_.end() ? nullptr : &it->second.view;
}

// Creating an existing unit again just moves it: format, width and loaded creative stay as they
// were.
void AdMediation::createView(AdFormat format, const std::string& unit, AdPosition position) {
    auto [it, created] = views_.try_emplace(unit);
    ViewSlot& slot = it->second;
    slot.view.position = position;
    if (created) {
        slot.view.format = format;
        slot.view.width = format == AdFormat::Mrec ? 300.0f : 320.0f;
        // Before initialisation nothing loads; the callback in initializeSdk() picks the view up.
        if (initialized_) loadView(unit);
    }
    drawView(unit);
}

void AdMediation::setBannerWidth(const std::string& unit, float width) {
    auto it = views_.find(unit);
    if (it == views_.end()) return;
    // Keeps the width within 50 to 1280: a request for 20 gives 50 and one for 2000 gives 1280.
    it->second.view.width = std::clamp(width, 50.0f, 1280.0f);
    drawView(unit);
}

void AdMediation::moveView(const std::string& unit, AdPosition position) {
    auto it = views_.find(unit);
    if (it == views_.end()) return;
    it->second.view.position = position;
    drawView(unit);
}

void AdMediation::setViewVisible(const std::string& unit, bool visible) {
    auto it = views_.find(unit);
    if (it == views_.end()) return;
    it->second.view.visible = visible;
    // Showing a banner whose creative has already loaded is the moment it earns; when hiding, this
    // call returns without effect.
    payViewIfShown(unit);
    drawView(unit);
}

// The unit must already be in views_, as at() throws otherwise. Raising the generation voids
// timers still pending from the previous creative.
void AdMediation::loadView(const std::string& unit) {
    ViewSlot& slot = views_.at(unit);
    slot.loading = true;
    const uint64_t generation = ++slot.generation;
    deliver([this, unit, generation] { viewLoaded(unit, generation); }, behaviour_.loadSeconds);
}

void AdMediation::viewLoaded(const std::string& unit, uint64_t generation) {
    ViewSlot& slot = views_.at(unit);
    if (generation != slot.generation) return;
    slot.loading = false;
    AdEvents& ev = events(slot.view.format);
    // A banner that cannot load keeps the creative it had and tries again at the next refresh.
    if (!reachable() || !behaviour_.fill) {
        ev.loadFailed.emit(unit, reachable() ? AdErrorInfo{ad_error::kNoFill, "no fill"}
                                             : AdErrorInfo{ad_error::kNoNetwork, "no internet connection"});
    } else {
        slot.view.loaded = true;
        // A new creative may earn again. It is cleared before the event because a listener may
        // show the banner, which pays at once; the call after the event then finds it paid.
        slot.paid = false;
        ev.loaded.emit(unit, infoFor(slot.view.format, unit));
        payViewIfShown(unit);
        drawView(unit);
    }
    // Started after a failure too, which is what makes the retry happen.
    deliver([this, unit, generation] { refreshView(unit, generation); }, behaviour_.bannerRefreshSeconds);
}

void AdMediation::refreshView(const std::string& unit, uint64_t generation) {
    ViewSlot& slot = views_.at(unit);
    if (generation != slot.generation) return;
    // A hidden banner with a creative waits; it refreshes once it shows again.
    if (slot.view.loaded && !slot.view.visible) {
        // The timer is rearmed rather than triggered by showing. With a 30 second refresh, a
        // banner hidden at the 30 second check and shown at 45 reloads at 60. A view without a
        // creative loads even while hidden.
        deliver([this, unit, generation] { refreshView(unit, generation); }, behaviour_.bannerRefreshSeconds);
        return;
    }
    loadView(unit);
}

// Reached both from showing and from loading, because either can come last. The paid flag is set
// before the delayed event, so hiding and showing the same creative again does not count twice.
void AdMediation::payViewIfShown(const std::string& unit) {
    ViewSlot& slot = views_.at(unit);
    if (!slot.view.visible || !slot.view.loaded || slot.paid) return;
    slot.paid = true;
    ++paidImpressions_;
    const AdFormat format = slot.view.format;
    const AdInfo info = infoFor(format, unit);
    deliver([this, format, unit, info] { events(format).revenuePaid.emit(unit, info); });
}

// Passes the whole state of the view to the screen, so callers change the slot first and then
// draw. A view counts as visible there once it is both shown and loaded.
void AdMediation::drawView(const std::string& unit) {
    const ViewSlot& slot = views_.at(unit);
    screen_.updateView(
        unit, {slot.view.format, slot.view.position, slot.view.width, slot.view.visible && slot.view.loaded,
               "Advert from " + behaviour_.networkName});
}

}  // namespace cardgame
