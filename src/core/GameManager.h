#pragma once

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace cardgame {

class Ads_Manager;

// The store mode's manager: cash, energy, the day and the store level with its bar, shown on the HUD;
// the loading panels, the outside links and the store's sound cues.
class GameManager : public Component {
  public:
    static constexpr int kCashPerLevel = 200;

    int TotalCash = 0;
    int energy = 0;
    int day = 0;
    int storeLevel = 0;
    int CashEarned = 0;
    Ref<Text> CashTxt;
    Ref<Text> StoreLevelCounter;
    Ref<Text> energyTxt;
    Ref<Text> DayTxt;
    Ref<Text> TimeTxt;
    Ref<Text> ObjectiveTxt;
    Ref<Text> ObjectiveTitleTxt;
    Ref<Text> DeliveryTime;
    Ref<Image> StoreFillBar;
    Ref<GameObject> SettingPanel;
    Ref<GameObject> ShopPanel;
    Ref<GameObject> LoadingPanel;
    Ref<GameObject> levelUpPanel;

    // The store's sound cues, played by the other store components through the instance.
    Ref<AudioSource> OrderArrival, BoxThrowFx, BoxPikFx, BoxOpenFx, ItemPlaceFx, ItenScanFx, AtmBtnFx,
        OpenCashBoxFx, CurrencyNoteFx, ShopOpenFx, DayEndFx, TrashThrowFx, CheckOutAlertFx, CheckOutFx,
        PriceAdjstFx, CustomerEnterFx, GoodReactionFx, NornalReactionFx, BadReactionFx, LevelUPFx, PromptFx,
        AlertCompleteFx, BoxDropFx, CleanFx, BtnClickFx, ErrorFx, SuccessFx, CardSwipeFx, PacketOpenFx;

    Ref<GameObject> adLoading;
    std::string PrivacyLink;
    std::string MoreGames;
    std::string RateusLink;

    // The names of the 29 cues in declaration order, and the field each lives in.
    static const std::array<std::pair<const char*, Ref<AudioSource> GameManager::*>, 29>& cues();

    static void describe(TypeBuilder<GameManager>& t);
    // The live instance of this run, or null.
    static Ref<GameManager> instance(Runtime& runtime);
    static bool& CheckStatus(Runtime& runtime);

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onApplicationQuit() override;

    void AddCash(int amount);
    void ReduceCash(int amount);
    void UpdateEnergy(int ene);
    void CashStatus();
    void StoreLevelStatus();
    void EnergyStatus();
    void DayStatus();
    void StoreBarStatus(int c);
    void UpdateStoreLevelBar();
    void StartCheck();
    void UpdateDay();
    void TimeStatus();
    void Mainmenu();
    void LoadScene();
    void Loading();
    void DisableLoading();
    void MoreApps();
    void RateUs();
    void PrivacyOpen();
    // The periodic interstitial: hides the advert-loading overlay and shows one when it may.
    void ShowInterstitial();

    static constexpr float kInterstitialEverySeconds = 90;
    static constexpr double kAdLoadingSeconds = 2;

    // Plays one of the cues above; a cue the scene did not make is silent.
    void play(const Ref<AudioSource>& cue);

    // "Day 07": the day with at least two digits.
    static std::string dayText(int day);

  private:
    void tweenBar(float to, std::function<void()> then = {});
    void openIfReachable(const std::string& link);
    void interstitialTimer();

    float t = 0;
    bool showinter = false;
    Ref<Ads_Manager> mediation;
};

}  // namespace cardgame
