#pragma once

#include <string>
#include <vector>

#include "core/SettingKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace cardgame {

class Ads_Manager;

// The sort puzzle's manager, one per puzzle scene: the level sequence (one template at a time under
// a holder object, counted in saved settings), the start, in-game, loading and win screens, the hand
// hints of the first two levels, the two video offers, and the sound and vibration switches.
class GameManager_Nuts : public Component {
  public:
    Ref<Ads_Manager> mediation;
    Ref<GameObject> StageHolder;
    std::string HolderName = "GenerateLevels";
    Ref<GameObject> level;
    int total = 0;
    Ref<GameObject> startPanel;
    Ref<GameObject> InGameScr;
    Ref<GameObject> WinPanel;
    Ref<GameObject> loadingScreen;
    Ref<Text> levelText;
    Ref<Text> levelTxt;
    Ref<GameObject> videoPanel;
    Ref<GameObject> cash;
    Ref<Text> cashTxt;  // the bonus display's label, which names the multiplier the gauge stopped at
    Ref<GameObject> emoji;
    Ref<GameObject> Hand_Tutorial;
    Ref<GameObject> Hand_Tutorial2;
    Ref<GameObject> giftImg;
    std::vector<Ref<GameObject>> gifts_txt;
    bool isTap = false;
    Ref<GameObject> ConfettiFx;
    Ref<GameObject> wow_Img;
    std::string PrivacyLink;
    std::string MoreGames;
    std::string RateusLink;
    Ref<Image> SoundBtn;
    Ref<Image> SoundOnOff;
    Ref<Image> VibrationBtn;
    Ref<Image> VibrationOnOff;
    Sprite soundOn, soundOff, OnSP, OffSp, vibrationOn, vibrationOff;
    Ref<AudioSource> MusicAudioSource;
    Ref<AudioSource> BtnAudioSource;
    bool isCube = false;

    // Seconds between the last completed stack and the gift, and how long the gift shows.
    static constexpr double kGiftDelay = 1.5;
    static constexpr double kGiftTime = 2.5;
    static constexpr double kLoadingTime = 1.5;

    static void describe(TypeBuilder<GameManager_Nuts>& t);
    // The first manager of the run whose object still exists; null when there is none.
    static Ref<GameManager_Nuts> instance(Runtime& runtime);

    void awake() override;
    void start() override;

    void StartGame();
    void GenerateLevel();
    void ObjectsSetting();
    void ShowIngame();
    void ShowStartPanel();
    void TapToPlay();
    void LevelComplete();
    void AddPlayerPrefValue();
    void NextLevel();
    void SkipLevel();
    void RetryGame();
    void RestartGame();
    void Home();
    void MainHome();
    void WatchVideoGetReward();
    void GiveReward();
    void WatchVideoResetLevel();
    void SoundButton();
    void VibrationButton();
    void PlayBtnSound();
    void VibrateDevice();
    void EnableHandTutorial();
    void EnableHandTutorial2();
    void DisableHandTutorial();
    void Show_WOW_Img();
    void MoreApps();
    void RateUs();
    void PrivacyOpen();

    // Delayed steps, by name.
    void DisableLoading();
    void DisableCash();
    void DisableWoW();

    // "Level" or "CubeLevel", and "Levels/Level " or "Levels_Cube/Level " followed by its value + 1.
    const SettingKey& seriesKey() const;
    std::string templatePath() const;
    // "LEVEL " and the number of levels passed + 1, in at least two digits.
    static std::string levelLabel(int levelNo);

  private:
    Routine WinSequence(double t);
    Routine BonusAfterAdvert();
    void showBonus();
    bool advertShowing();
    // The bonus display and the smile belong to one offer: a new win panel starts without them.
    void clearBonusOutcome();
    void loadLevelTemplate();
    bool rewardedReady();
    bool internetReachable();
    void openIfReachable(const std::string& link);
    void setActive(const Ref<GameObject>& object, bool active);

    RoutineHandle winSequence_;
    RoutineHandle bonus_;
};

}  // namespace cardgame
