#include "core/GameManager.h"

#include <ctime>

#include "ads/Ads_Manager.h"
#include "core/AnimateCash.h"
#include "core/Prefs.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/ScreenOrientation.h"
#include "core/Prefs.h"
#include "platform/core/Saturating.h"
#include "platform/scene/Singleton.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

namespace {
struct GameManagerStatics {
    // Set to true by each StoreLevelStatus() call and handed out by reference, so callers can also
    // write it.
    bool CheckStatus = false;
};
}  // namespace

const std::array<std::pair<const char*, Ref<AudioSource> GameManager::*>, 29>& GameManager::cues() {
    static constexpr std::array<std::pair<const char*, Ref<AudioSource> GameManager::*>, 29> list{{
        {"OrderArrival", &GameManager::OrderArrival},
        {"BoxThrowFx", &GameManager::BoxThrowFx},
        {"BoxPikFx", &GameManager::BoxPikFx},
        {"BoxOpenFx", &GameManager::BoxOpenFx},
        {"ItemPlaceFx", &GameManager::ItemPlaceFx},
        {"ItenScanFx", &GameManager::ItenScanFx},
        {"AtmBtnFx", &GameManager::AtmBtnFx},
        {"OpenCashBoxFx", &GameManager::OpenCashBoxFx},
        {"CurrencyNoteFx", &GameManager::CurrencyNoteFx},
        {"ShopOpenFx", &GameManager::ShopOpenFx},
        {"DayEndFx", &GameManager::DayEndFx},
        {"TrashThrowFx", &GameManager::TrashThrowFx},
        {"CheckOutAlertFx", &GameManager::CheckOutAlertFx},
        {"CheckOutFx", &GameManager::CheckOutFx},
        {"PriceAdjstFx", &GameManager::PriceAdjstFx},
        {"CustomerEnterFx", &GameManager::CustomerEnterFx},
        {"GoodReactionFx", &GameManager::GoodReactionFx},
        {"NornalReactionFx", &GameManager::NornalReactionFx},
        {"BadReactionFx", &GameManager::BadReactionFx},
        {"LevelUPFx", &GameManager::LevelUPFx},
        {"PromptFx", &GameManager::PromptFx},
        {"AlertCompleteFx", &GameManager::AlertCompleteFx},
        {"BoxDropFx", &GameManager::BoxDropFx},
        {"CleanFx", &GameManager::CleanFx},
        {"BtnClickFx", &GameManager::BtnClickFx},
        {"ErrorFx", &GameManager::ErrorFx},
        {"SuccessFx", &GameManager::SuccessFx},
        {"CardSwipeFx", &GameManager::CardSwipeFx},
        {"PacketOpenFx", &GameManager::PacketOpenFx},
    }};
    return list;
}

void GameManager::describe(TypeBuilder<GameManager>& t) {
    t.name("GameManager");
    t.field("TotalCash", &GameManager::TotalCash);
    t.field("energy", &GameManager::energy);
    t.field("day", &GameManager::day);
    t.field("storeLevel", &GameManager::storeLevel);
    t.field("CashEarned", &GameManager::CashEarned);
    t.field("CashTxt", &GameManager::CashTxt);
    t.field("StoreLevelCounter", &GameManager::StoreLevelCounter);
    t.field("energyTxt", &GameManager::energyTxt);
    t.field("DayTxt", &GameManager::DayTxt);
    t.field("TimeTxt", &GameManager::TimeTxt);
    t.field("ObjectiveTxt", &GameManager::ObjectiveTxt);
    t.field("ObjectiveTitleTxt", &GameManager::ObjectiveTitleTxt);
    t.field("DeliveryTime", &GameManager::DeliveryTime);
    t.field("StoreFillBar", &GameManager::StoreFillBar);
    t.field("SettingPanel", &GameManager::SettingPanel);
    t.field("ShopPanel", &GameManager::ShopPanel);
    t.field("LoadingPanel", &GameManager::LoadingPanel);
    t.field("levelUpPanel", &GameManager::levelUpPanel);
    for (const auto& [name, member] : cues()) t.field(name, member);
    t.field("adLoading", &GameManager::adLoading);
    t.field("PrivacyLink", &GameManager::PrivacyLink);
    t.field("MoreGames", &GameManager::MoreGames);
    t.field("RateusLink", &GameManager::RateusLink);
    t.operation("AddCash", &GameManager::AddCash);
    t.operation("ReduceCash", &GameManager::ReduceCash);
    t.operation("UpdateEnergy", &GameManager::UpdateEnergy);
    t.operation("CashStatus", &GameManager::CashStatus);
    t.operation("StoreLevelStatus", &GameManager::StoreLevelStatus);
    t.operation("EnergyStatus", &GameManager::EnergyStatus);
    t.operation("DayStatus", &GameManager::DayStatus);
    t.operation("StoreBarStatus", &GameManager::StoreBarStatus);
    t.operation("UpdateStoreLevelBar", &GameManager::UpdateStoreLevelBar);
    t.operation("StartCheck", &GameManager::StartCheck);
    t.operation("UpdateDay", &GameManager::UpdateDay);
    t.operation("TimeStatus", &GameManager::TimeStatus);
    // Mainmenu(), Loading() and interstitialTimer() pass LoadScene, DisableLoading and
    // ShowInterstitial to invoke() as strings, so renaming one of these means changing its string
    // as well.
    t.operation("Mainmenu", &GameManager::Mainmenu);
    t.operation("LoadScene", &GameManager::LoadScene);
    t.operation("Loading", &GameManager::Loading);
    t.operation("DisableLoading", &GameManager::DisableLoading);
    t.operation("MoreApps", &GameManager::MoreApps);
    t.operation("RateUs", &GameManager::RateUs);
    t.operation("PrivacyOpen", &GameManager::PrivacyOpen);
    t.operation("ShowInterstitial", &GameManager::ShowInterstitial);
    t.field("t", [](const GameManager& m) { return m.t; });
    t.field("showinter", [](const GameManager& m) { return m.showinter; });
}

Ref<GameManager> GameManager::instance(Runtime& runtime) {
    return instanceOf<GameManager>(runtime);
}

bool& GameManager::CheckStatus(Runtime& runtime) {
    return runtime.statics<GameManagerStatics>().CheckStatus;
}

// ---- lifecycle ----

void GameManager::awake() {
    claimIfNone(*this);
}

void GameManager::start() {
    mediation = Ads_Manager::find(runtime());
    // These calls fill the HUD from the settings; they also write, as an unset level or day
    // becomes 1.
    CashStatus();
    StoreLevelStatus();
    EnergyStatus();
    DayStatus();
}

void GameManager::update() {
    TimeStatus();
    interstitialTimer();
}

// The count starts again whether or not an advert can be shown, so the overlay comes every 92 s.
void GameManager::interstitialTimer() {
    // Holds the count while the overlay is up. This pause adds the 2 overlay seconds to the 90
    // counted ones.
    if (showinter) return;
    t += static_cast<float>(runtime().clock().deltaTime());
    if (t < kInterstitialEverySeconds) return;
    showinter = true;
    if (adLoading) adLoading->setActive(true);
    invoke("ShowInterstitial", kAdLoadingSeconds);
    t = 0;
}

void GameManager::ShowInterstitial() {
    if (adLoading) adLoading->setActive(false);
    showinter = false;
    if (mediation && runtime().service<Reachability>().reachable() &&
        readSetting(runtime(), keys::FirstOpen) == 1)
        mediation->ShowInterstitial();
}

// Leaving the store (or the app) always ends the started state.
void GameManager::onDisable() {
    writeSetting(runtime(), keys::Start, 0);
}

void GameManager::onApplicationQuit() {
    writeSetting(runtime(), keys::Start, 0);
}

// ---- cash, energy, level ----

void GameManager::AddCash(int amount) {
    play(CheckOutFx);
    if (auto fly = AnimateCash::ins(runtime())) fly->ShowCash();
    writeSetting(runtime(), keys::Cash, saturatingAdd(readSetting(runtime(), keys::Cash), amount));
    writeSetting(runtime(), keys::EarnedCash,
                 saturatingAdd(readSetting(runtime(), keys::EarnedCash), amount));
    CashStatus();
}

void GameManager::ReduceCash(int amount) {
    if (TotalCash < amount)
        runtime().log().write("Amount greter than cash available");
    else
        writeSetting(runtime(), keys::Cash, saturatingSub(readSetting(runtime(), keys::Cash), amount));
    CashStatus();
}

void GameManager::UpdateEnergy(int ene) {
    play(CheckOutFx);
    if (auto fly = AnimateCash::ins(runtime())) fly->ShowEnergy();
    writeSetting(runtime(), keys::Energy, saturatingAdd(readSetting(runtime(), keys::Energy), ene));
    EnergyStatus();
}

void GameManager::CashStatus() {
    TotalCash = readSetting(runtime(), keys::Cash);
    if (CashTxt) CashTxt->setText("$ " + std::to_string(TotalCash) + ".00");
    // The field keeps the value read here, even when StoreBarStatus() then takes a level's worth
    // off the setting.
    CashEarned = readSetting(runtime(), keys::EarnedCash);
    StoreBarStatus(CashEarned);
}

void GameManager::StoreBarStatus(int c) {
    if (c < kCashPerLevel) {
        // The cast comes before the division: 50 of 200 gives 0.25, where integer division would
        // give 0.
        tweenBar(static_cast<float>(c) / kCashPerLevel);
        return;
    }
    // One call raises at most one level; a remainder of 200 or more waits for the next cash change.
    writeSetting(runtime(), keys::EarnedCash, c - kCashPerLevel);
    Ref<GameManager> self(this);
    tweenBar(1.0f, [self, c] {
        // The manager may be gone when the tween ends.
        if (!self) return;
        self->UpdateStoreLevelBar();
        self->tweenBar(static_cast<float>(c - kCashPerLevel) / kCashPerLevel);
    });
}

void GameManager::UpdateStoreLevelBar() {
    if (readSetting(runtime(), keys::Start) == 1) {
        writeSetting(runtime(), keys::StoreLevel, saturatingAdd(readSetting(runtime(), keys::StoreLevel), 1));
        play(LevelUPFx);
        if (levelUpPanel) levelUpPanel->setActive(true);
    }
    StoreLevelStatus();
}

void GameManager::StoreLevelStatus() {
    // 0 is taken as not yet set, so the first level is 1. DayStatus() treats the day the same way.
    if (readSetting(runtime(), keys::StoreLevel) == 0) writeSetting(runtime(), keys::StoreLevel, 1);
    storeLevel = readSetting(runtime(), keys::StoreLevel);
    if (StoreLevelCounter) StoreLevelCounter->setText("Store Level " + std::to_string(storeLevel));
    CheckStatus(runtime()) = true;
}

void GameManager::EnergyStatus() {
    energy = readSetting(runtime(), keys::Energy);
    if (energyTxt) energyTxt->setText(std::to_string(energy));
}

void GameManager::DayStatus() {
    if (readSetting(runtime(), keys::Day) == 0) writeSetting(runtime(), keys::Day, 1);
    day = readSetting(runtime(), keys::Day);
    if (DayTxt) DayTxt->setText(dayText(day));
}

std::string GameManager::dayText(int day) {
    std::string digits = std::to_string(day);
    // One zero is added at most: 7 gives "Day 07", 12 gives "Day 12" and 123 gives "Day 123".
    if (digits.size() < 2) digits.insert(0, "0");
    return "Day " + digits;
}

void GameManager::UpdateDay() {
    writeSetting(runtime(), keys::Day, saturatingAdd(readSetting(runtime(), keys::Day), 1));
    DayStatus();
}

void GameManager::StartCheck() {
    writeSetting(runtime(), keys::Start, 1);
}

void GameManager::TimeStatus() {
    if (!TimeTxt) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Fills the caller's own struct, unlike localtime(), which returns a shared buffer.
    localtime_r(&now, &local);
    // "HH:MM:SS" and its terminator take 9 characters.
    char text[16];
    std::strftime(text, sizeof text, "%H:%M:%S", &local);
    TimeTxt->setText(text);
}

// ---- panels and links ----

void GameManager::Mainmenu() {
    if (LoadingPanel) LoadingPanel->setActive(true);
    // The scene change is requested six seconds after the panel is shown.
    invoke("LoadScene", 6);
}

void GameManager::LoadScene() {
    runtime().loadScene(1);
}

void GameManager::Loading() {
    if (LoadingPanel) LoadingPanel->setActive(true);
    // The panel goes after a fixed ten seconds; it does not wait for any work to finish.
    invoke("DisableLoading", 10);
}

void GameManager::DisableLoading() {
    if (LoadingPanel) LoadingPanel->setActive(false);
}

void GameManager::MoreApps() {
    openIfReachable(MoreGames);
}
void GameManager::RateUs() {
    openIfReachable(RateusLink);
}
void GameManager::PrivacyOpen() {
    openIfReachable(PrivacyLink);
}

void GameManager::openIfReachable(const std::string& link) {
    // Without a network the tap does nothing.
    if (runtime().service<Reachability>().reachable()) runtime().service<LinkOpener>().open(link);
}

void GameManager::tweenBar(float to, std::function<void()> then) {
    if (!StoreFillBar) return;
    Tween tween = runtime().service<TweenEngine>().tweenFloat(StoreFillBar, &Image::fillAmount,
                                                              &Image::setFillAmount, to, 0.5f);
    if (then) tween.onComplete(std::move(then));
}

void GameManager::play(const Ref<AudioSource>& cue) {
    // A cue left unassigned is simply silent, so callers need no check of their own.
    if (cue) cue->play();
}

}  // namespace cardgame
