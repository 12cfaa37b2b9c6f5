#include "puzzle/GameManager_Nuts.h"

#include <cstdio>

#include "ads/Ads_Manager.h"
#include "ads/RewardedVideoOffer.h"
#include "ads/Show_InterstitialAd.h"
#include "core/Prefs.h"
#include "platform/core/Saturating.h"
#include "platform/device/LinkOpener.h"
#include "platform/device/Reachability.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/ToastService.h"
#include "platform/device/Vibration.h"
#include "platform/scene/Singleton.h"
#include "platform/services/AdMediation.h"
#include "puzzle/GuageMeter.h"

namespace cardgame {

namespace {
// NutNo runs from 0 to 7; ObjectsSetting wraps it to 0 when it would reach this count.
constexpr int kNutModels = 8;
}  // namespace

void GameManager_Nuts::describe(TypeBuilder<GameManager_Nuts>& t) {
    t.name("GameManager_Nuts");
    t.field("mediation", &GameManager_Nuts::mediation);
    t.field("StageHolder", &GameManager_Nuts::StageHolder);
    t.field("HolderName", &GameManager_Nuts::HolderName);
    t.field("level", &GameManager_Nuts::level);
    t.field("total", &GameManager_Nuts::total);
    t.field("startPanel", &GameManager_Nuts::startPanel);
    t.field("InGameScr", &GameManager_Nuts::InGameScr);
    t.field("WinPanel", &GameManager_Nuts::WinPanel);
    t.field("loadingScreen", &GameManager_Nuts::loadingScreen);
    t.field("levelText", &GameManager_Nuts::levelText);
    t.field("levelTxt", &GameManager_Nuts::levelTxt);
    t.field("videoPanel", &GameManager_Nuts::videoPanel);
    t.field("cash", &GameManager_Nuts::cash);
    t.field("cashTxt", &GameManager_Nuts::cashTxt);
    t.field("emoji", &GameManager_Nuts::emoji);
    t.field("Hand_Tutorial", &GameManager_Nuts::Hand_Tutorial);
    t.field("Hand_Tutorial2", &GameManager_Nuts::Hand_Tutorial2);
    t.field("giftImg", &GameManager_Nuts::giftImg);
    t.field("gifts_txt", &GameManager_Nuts::gifts_txt);
    t.field("isTap", &GameManager_Nuts::isTap);
    t.field("ConfettiFx", &GameManager_Nuts::ConfettiFx);
    t.field("wow_Img", &GameManager_Nuts::wow_Img);
    t.field("PrivacyLink", &GameManager_Nuts::PrivacyLink);
    t.field("MoreGames", &GameManager_Nuts::MoreGames);
    t.field("RateusLink", &GameManager_Nuts::RateusLink);
    t.field("SoundBtn", &GameManager_Nuts::SoundBtn);
    t.field("SoundOnOff", &GameManager_Nuts::SoundOnOff);
    t.field("VibrationBtn", &GameManager_Nuts::VibrationBtn);
    t.field("VibrationOnOff", &GameManager_Nuts::VibrationOnOff);
    t.field("soundOn", &GameManager_Nuts::soundOn);
    t.field("soundOff", &GameManager_Nuts::soundOff);
    t.field("OnSP", &GameManager_Nuts::OnSP);
    t.field("OffSp", &GameManager_Nuts::OffSp);
    t.field("vibrationOn", &GameManager_Nuts::vibrationOn);
    t.field("vibrationOff", &GameManager_Nuts::vibrationOff);
    t.field("MusicAudioSource", &GameManager_Nuts::MusicAudioSource);
    t.field("BtnAudioSource", &GameManager_Nuts::BtnAudioSource);
    t.field("isCube", &GameManager_Nuts::isCube);
    t.operation("StartGame", &GameManager_Nuts::StartGame);
    t.operation("GenerateLevel", &GameManager_Nuts::GenerateLevel);
    t.operation("ObjectsSetting", &GameManager_Nuts::ObjectsSetting);
    t.operation("ShowIngame", &GameManager_Nuts::ShowIngame);
    t.operation("ShowStartPanel", &GameManager_Nuts::ShowStartPanel);
    t.operation("TapToPlay", &GameManager_Nuts::TapToPlay);
    t.operation("LevelComplete", &GameManager_Nuts::LevelComplete);
    t.operation("AddPlayerPrefValue", &GameManager_Nuts::AddPlayerPrefValue);
    t.operation("NextLevel", &GameManager_Nuts::NextLevel);
    t.operation("SkipLevel", &GameManager_Nuts::SkipLevel);
    t.operation("RetryGame", &GameManager_Nuts::RetryGame);
    t.operation("RestartGame", &GameManager_Nuts::RestartGame);
    t.operation("Home", &GameManager_Nuts::Home);
    t.operation("MainHome", &GameManager_Nuts::MainHome);
    t.operation("WatchVideoGetReward", &GameManager_Nuts::WatchVideoGetReward);
    t.operation("GiveReward", &GameManager_Nuts::GiveReward);
    t.operation("WatchVideoResetLevel", &GameManager_Nuts::WatchVideoResetLevel);
    t.operation("SoundButton", &GameManager_Nuts::SoundButton);
    t.operation("VibrationButton", &GameManager_Nuts::VibrationButton);
    t.operation("PlayBtnSound", &GameManager_Nuts::PlayBtnSound);
    t.operation("VibrateDevice", &GameManager_Nuts::VibrateDevice);
    t.operation("EnableHandTutorial", &GameManager_Nuts::EnableHandTutorial);
    t.operation("EnableHandTutorial2", &GameManager_Nuts::EnableHandTutorial2);
    t.operation("DisableHandTutorial", &GameManager_Nuts::DisableHandTutorial);
    t.operation("Show_WOW_Img", &GameManager_Nuts::Show_WOW_Img);
    t.operation("MoreApps", &GameManager_Nuts::MoreApps);
    t.operation("RateUs", &GameManager_Nuts::RateUs);
    t.operation("PrivacyOpen", &GameManager_Nuts::PrivacyOpen);
    t.operation("DisableLoading", &GameManager_Nuts::DisableLoading);
    t.operation("DisableCash", &GameManager_Nuts::DisableCash);
    t.operation("DisableWoW", &GameManager_Nuts::DisableWoW);
}

Ref<GameManager_Nuts> GameManager_Nuts::instance(Runtime& runtime) {
    return instanceOf<GameManager_Nuts>(runtime);
}

// ---- scene start ----

void GameManager_Nuts::awake() {
    claimIfNone(*this);
    runtime().service<ScreenOrientation>().set(Orientation::Portrait);
}

void GameManager_Nuts::start() {
    mediation = Ads_Manager::find(runtime());
    if (mediation) mediation->ResetBannerPos(BannerPosition::BottomCenter);
    StartGame();
    // A saved 1 means switched off. The pictures have to be matched to the saved flags here
    // because SoundButton and VibrationButton read the current state from the picture: with the
    // "on" picture left over a saved "off", the first tap would switch off again.
    if (readSetting(runtime(), keys::CanVibrate) == 1) {
        if (VibrationBtn) VibrationBtn->setSprite(vibrationOff);
        if (VibrationOnOff) VibrationOnOff->setSprite(OffSp);
    }
    if (readSetting(runtime(), keys::CanPlaySounds) == 1) {
        if (SoundBtn) SoundBtn->setSprite(soundOff);
        if (SoundOnOff) SoundOnOff->setSprite(OffSp);
        if (MusicAudioSource) MusicAudioSource->setVolume(0);
    }
}

// ---- the level sequence ----

const SettingKey& GameManager_Nuts::seriesKey() const {
    return isCube ? keys::CubeLevel : keys::Level;
}

std::string GameManager_Nuts::templatePath() const {
    return std::string(isCube ? "Levels_Cube/Level " : "Levels/Level ") +
           std::to_string(saturatingAdd(readSetting(runtime(), seriesKey()), 1));
}

std::string GameManager_Nuts::levelLabel(int levelNo) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", saturatingAdd(levelNo, 1));
    return std::string("LEVEL ") + digits;
}

void GameManager_Nuts::StartGame() {
    ShowStartPanel();
    ObjectsSetting();
    GenerateLevel();
}

void GameManager_Nuts::GenerateLevel() {
    setActive(ConfettiFx, false);
    // A level dropped during its win sequence (home or skip before the win panel) takes the
    // sequence with it, so no win panel turns up over the next level.
    if (winSequence_) {
        stopRoutine(winSequence_);
        winSequence_ = {};
    }
    // Nothing of the last win shows over the next level or its start panel.
    setActive(giftImg, false);
    for (const auto& title : gifts_txt) setActive(title, false);
    // After the last template the sequence goes on from template 3: the two teaching levels are
    // played once. A key past the end (a build with fewer levels than the saved game has seen) starts
    // the cycle over too, instead of asking for a template that does not exist.
    if (total > 0 && readSetting(runtime(), seriesKey()) >= total) writeSetting(runtime(), seriesKey(), 2);
    if (Ref<GameObject> old = runtime().findByName(HolderName)) runtime().destroyNow(old);
    StageHolder = runtime().createObject(HolderName, &gameObject());
    const std::string label = levelLabel(readSetting(runtime(), keys::LevelNo));
    if (levelText) levelText->setText(label);
    if (levelTxt) levelTxt->setText(label);
    const int levelNo = readSetting(runtime(), keys::LevelNo);
    if (levelNo == 0)
        EnableHandTutorial();
    else if (levelNo == 1)
        EnableHandTutorial2();
    isTap = false;
}

void GameManager_Nuts::ObjectsSetting() {
    if (isCube) return;
    const int levelNo = readSetting(runtime(), keys::LevelNo);
    if (levelNo == 0 || levelNo % 5 != 0) return;
    const int next = saturatingAdd(readSetting(runtime(), keys::NutNo), 1);
    writeSetting(runtime(), keys::NutNo, next >= kNutModels ? 0 : next);
}

// Adds a copy of the template to the current holder without clearing it first, so calling this
// twice without GenerateLevel between would stack two levels on top of each other. If the template
// or holder is missing, the path is logged and the holder stays empty.
void GameManager_Nuts::loadLevelTemplate() {
    const std::string path = templatePath();
    const Ref<GameObject> original = runtime().resources().load(path);
    if (!original || !StageHolder) {
        runtime().log().write("No level template at " + path);
        return;
    }
    level = runtime().instantiate(*original, StageHolder.get());
}

void GameManager_Nuts::ShowIngame() {
    loadLevelTemplate();
    setActive(startPanel, false);
    setActive(WinPanel, false);
    // The loading screen goes up after the template is already in place and hides it for
    // kLoadingTime, 1.5 seconds; it does not wait for any work to finish.
    setActive(loadingScreen, true);
    invoke("DisableLoading", kLoadingTime);
    if (levelText) levelText->gameObject().setActive(true);
    setActive(InGameScr, true);
}

void GameManager_Nuts::DisableLoading() {
    setActive(loadingScreen, false);
    cancelInvoke("DisableLoading");
}

void GameManager_Nuts::ShowStartPanel() {
    setActive(WinPanel, false);
    setActive(InGameScr, false);
    if (levelText) levelText->gameObject().setActive(true);
    setActive(startPanel, true);
}

void GameManager_Nuts::TapToPlay() {
    // A second tap on the start panel would load the template into the same holder again. The flag
    // is cleared by GenerateLevel, once there is a fresh holder.
    if (isTap) return;
    isTap = true;
    ShowIngame();
}

// The counters move before the win panel appears, so leaving during the celebration still counts
// the level as passed. NextLevel relies on this and adds nothing itself, while RetryGame takes the
// step back. The handle is kept so that GenerateLevel can stop the routine.
void GameManager_Nuts::LevelComplete() {
    setActive(ConfettiFx, true);
    AddPlayerPrefValue();
    winSequence_ = startRoutine(WinSequence(kGiftTime));
}

Routine GameManager_Nuts::WinSequence(double t) {
    co_await waitSeconds(kGiftDelay);
    for (const auto& title : gifts_txt) setActive(title, false);
    Ref<GameObject> title;
    if (!gifts_txt.empty())
        title =
            gifts_txt[static_cast<size_t>(runtime().random().range(0, static_cast<int>(gifts_txt.size())))];
    setActive(title, true);
    setActive(giftImg, true);
    co_await waitSeconds(t);
    // The title is the gift's caption: it goes with the gift.
    setActive(giftImg, false);
    setActive(title, false);
    co_await waitSeconds(0.1);
    setActive(InGameScr, false);
    if (levelText) levelText->gameObject().setActive(false);
    clearBonusOutcome();
    setActive(videoPanel, true);
    if (WinPanel)
        if (Ref<Show_InterstitialAd> interstitial = WinPanel->getComponent<Show_InterstitialAd>())
            interstitial->setEnabled(readSetting(runtime(), keys::LevelNo) > 0);
    setActive(WinPanel, true);
    winSequence_ = {};
}

void GameManager_Nuts::AddPlayerPrefValue() {
    writeSetting(runtime(), seriesKey(), saturatingAdd(readSetting(runtime(), seriesKey()), 1));
    writeSetting(runtime(), keys::LevelNo, saturatingAdd(readSetting(runtime(), keys::LevelNo), 1));
}

// The order matters: the nut model and holder have to be ready before ShowIngame instantiates the
// template, and ShowIngame also closes the win panel.
void GameManager_Nuts::NextLevel() {
    VibrateDevice();
    ObjectsSetting();
    GenerateLevel();
    ShowIngame();
}

// Counts the level as passed without any win sequence and returns to the start panel, so the next
// template is loaded only when TapToPlay runs.
void GameManager_Nuts::SkipLevel() {
    AddPlayerPrefValue();
    ObjectsSetting();
    GenerateLevel();
    ShowStartPanel();
}

void GameManager_Nuts::RetryGame() {
    writeSetting(runtime(), seriesKey(), saturatingSub(readSetting(runtime(), seriesKey()), 1));
    writeSetting(runtime(), keys::LevelNo, saturatingSub(readSetting(runtime(), keys::LevelNo), 1));
    GenerateLevel();
    ShowIngame();
}

// Reloads the same template in place: counters and panels stay as they are, and no loading screen
// is shown.
void GameManager_Nuts::RestartGame() {
    GenerateLevel();
    loadLevelTemplate();
}

// The counters are not touched, so the next tap starts the abandoned level from its beginning.
void GameManager_Nuts::Home() {
    isTap = false;
    GenerateLevel();
    ShowStartPanel();
}

void GameManager_Nuts::MainHome() {
    runtime().loadScene(1);
}

// ---- video offers ----

bool GameManager_Nuts::internetReachable() {
    return runtime().service<Reachability>().reachable();
}

bool GameManager_Nuts::rewardedReady() {
    return mediation && runtime().service<AdMediation>().isAdReady(AdFormat::Rewarded, mediation->RewardId);
}

void GameManager_Nuts::WatchVideoGetReward() {
    if (!mediation) return;
    if (internetReachable() && rewardedReady()) {
        mediation->ShowRewardedVideo([self = Ref<GameManager_Nuts>(this)] {
            if (self) self->GiveReward();
        });
        return;
    }
    setActive(videoPanel, false);
    setActive(emoji, true);
    runtime().service<ToastService>().show(internetReachable() ? kNoAdLoadedToast : kNoInternetToast);
}

// The reward comes as the video's countdown ends, while the advert may still cover the screen until
// the player closes it: the bonus shows once the game is back in view, so its second is seen.
void GameManager_Nuts::GiveReward() {
    if (bonus_) stopRoutine(bonus_);
    bonus_ = {};
    if (advertShowing())
        bonus_ = startRoutine(BonusAfterAdvert());
    else
        showBonus();
}

Routine GameManager_Nuts::BonusAfterAdvert() {
    co_await waitUntil([this] { return !advertShowing(); });
    bonus_ = {};
    showBonus();
}

void GameManager_Nuts::showBonus() {
    setActive(videoPanel, false);
    if (cashTxt)
        if (Ref<GuageMeter> gauge = GuageMeter::instance(runtime()); gauge && gauge->multiple > 0)
            cashTxt->setText("BONUS " + std::to_string(gauge->multiple) + "X!");
    setActive(cash, true);
    setActive(emoji, true);
    invoke("DisableCash", 1.0);
}

bool GameManager_Nuts::advertShowing() {
    return runtime().service<AdMediation>().showing().has_value();
}

void GameManager_Nuts::clearBonusOutcome() {
    if (bonus_) stopRoutine(bonus_);
    bonus_ = {};
    cancelInvoke("DisableCash");
    setActive(cash, false);
    setActive(emoji, false);
}

void GameManager_Nuts::DisableCash() {
    setActive(cash, false);
}

void GameManager_Nuts::WatchVideoResetLevel() {
    if (!mediation) return;
    if (!internetReachable()) {
        runtime().service<ToastService>().show(kNoInternetToast);
    } else if (!rewardedReady()) {
        runtime().service<ToastService>().show(kNoAdLoadedToast);
    } else {
        mediation->ShowRewardedVideo([self = Ref<GameManager_Nuts>(this)] {
            if (self) self->RestartGame();
        });
    }
}

// ---- praise, hints, switches, links ----

void GameManager_Nuts::Show_WOW_Img() {
    if (!wow_Img) return;
    // Praise shown again while still visible gets a full second of its own. With calls at 0 and
    // 0.6 seconds, the first hide at 1.0 is cancelled and the picture goes at 1.6.
    if (wow_Img->activeSelf()) {
        cancelInvoke("DisableWoW");
        wow_Img->setActive(false);
    }
    wow_Img->setActive(true);
    invoke("DisableWoW", 1.0);
}

void GameManager_Nuts::DisableWoW() {
    setActive(wow_Img, false);
    cancelInvoke("DisableWoW");
}

void GameManager_Nuts::EnableHandTutorial() {
    setActive(Hand_Tutorial, true);
}

void GameManager_Nuts::EnableHandTutorial2() {
    setActive(Hand_Tutorial2, true);
}

void GameManager_Nuts::DisableHandTutorial() {
    setActive(Hand_Tutorial, false);
    setActive(Hand_Tutorial2, false);
}

// Each switch decides by the picture it shows now; the saved values are "off" flags.
void GameManager_Nuts::SoundButton() {
    int off = 0;
    if (SoundBtn && SoundBtn->sprite == soundOn) {
        SoundBtn->setSprite(soundOff);
        if (SoundOnOff) SoundOnOff->setSprite(OffSp);
        off = 1;
        if (MusicAudioSource) MusicAudioSource->setVolume(0);
    } else {
        if (SoundBtn) SoundBtn->setSprite(soundOn);
        if (SoundOnOff) SoundOnOff->setSprite(OnSP);
        if (MusicAudioSource) MusicAudioSource->setVolume(0.5f);
    }
    writeSetting(runtime(), keys::CanPlaySounds, off);
    writeSetting(runtime(), keys::CanPlayMusic, off);
}

void GameManager_Nuts::VibrationButton() {
    if (VibrationBtn && VibrationBtn->sprite == vibrationOn) {
        VibrationBtn->setSprite(vibrationOff);
        if (VibrationOnOff) VibrationOnOff->setSprite(OffSp);
        writeSetting(runtime(), keys::CanVibrate, 1);
    } else {
        if (VibrationBtn) VibrationBtn->setSprite(vibrationOn);
        if (VibrationOnOff) VibrationOnOff->setSprite(OnSP);
        writeSetting(runtime(), keys::CanVibrate, 0);
    }
}

void GameManager_Nuts::PlayBtnSound() {
    if (readSetting(runtime(), keys::CanPlaySounds) == 0 && BtnAudioSource) BtnAudioSource->play();
}

void GameManager_Nuts::VibrateDevice() {
    if (readSetting(runtime(), keys::CanVibrate) == 0) runtime().service<Vibration>().vibrate();
}

// Does nothing when offline, and shows no message.
void GameManager_Nuts::openIfReachable(const std::string& link) {
    if (internetReachable()) runtime().service<LinkOpener>().open(link);
}

void GameManager_Nuts::MoreApps() {
    openIfReachable(MoreGames);
}

void GameManager_Nuts::RateUs() {
    openIfReachable(RateusLink);
}

void GameManager_Nuts::PrivacyOpen() {
    openIfReachable(PrivacyLink);
}

// Accepts a null reference, so a scene may leave any of the panels and pictures unset.
void GameManager_Nuts::setActive(const Ref<GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

}  // namespace cardgame
