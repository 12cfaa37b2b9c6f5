#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace cardgame {

// The card-battle screen. Activating its object starts a battle: the store's music, camera and
// controls give way to the battle's, the table with the cards comes in and the player has the first
// turn. Deactivating it (the leave button) gives the store back and puts every card back in play.
class PlayFight : public Component {
  public:
    static constexpr double kEntranceDelay = 1.5;  // from the start to the table coming in
    static constexpr double kEntranceSeconds = 2;  // from the table coming in to the first turn
    static constexpr double kBannerSeconds = 1;    // a turn's banner shows this long
    static constexpr const char* kEntranceState = "Entrance";

    Ref<GameObject> TouchControlls;
    Ref<GameObject> Btns;
    Ref<GameObject> LeaveBtn;
    Ref<GameObject> Cam;
    Ref<Camera> MainCam;
    Ref<GameObject> Fight;
    std::vector<Ref<GameObject>> cards;
    Ref<Image> gamestatus;
    Sprite winSprire, loseSprite;
    // The result in words under its picture, so it reads at a glance.
    Ref<Text> gamestatusTxt;
    std::string winTxt, loseTxt;
    Ref<GameObject> PlayerTurn, AiTurn;
    Ref<GameObject> winParticles;
    Ref<AudioSource> BgFX, ExplosionFx, ConfettiFx, BirdsFx, MainFx;

    static void describe(TypeBuilder<PlayFight>& t);
    // The battle screen made last in this run, or null.
    static Ref<PlayFight> instance(Runtime& runtime);

    void awake() override;
    void onEnable() override;
    void onDisable() override;

    void FightEnable();
    void EnableTurn(bool player);
    void ShowGameStatus(bool win);
    void PlayerTurnShow();
    void DisableTurn();
};

}  // namespace cardgame
