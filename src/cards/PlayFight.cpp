#include "cards/PlayFight.h"

#include "cards/PlayerCard.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Singleton.h"

namespace cardgame {

namespace {

void show(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

void showSource(const Ref<AudioSource>& source, bool on) {
    if (source) source->gameObject().setActive(on);
}

void enableSource(const Ref<AudioSource>& source, bool on) {
    if (source) source->setEnabled(on);
}

Ref<Animator> animatorOf(const Ref<GameObject>& object) {
    return object ? object->getComponent<Animator>() : Ref<Animator>();
}

}  // namespace

void PlayFight::describe(TypeBuilder<PlayFight>& t) {
    t.name("PlayFight");
    t.field("TouchControlls", &PlayFight::TouchControlls);
    t.field("Btns", &PlayFight::Btns);
    t.field("LeaveBtn", &PlayFight::LeaveBtn);
    t.field("Cam", &PlayFight::Cam);
    t.field("MainCam", &PlayFight::MainCam);
    t.field("Fight", &PlayFight::Fight);
    t.field("cards", &PlayFight::cards);
    t.field("gamestatus", &PlayFight::gamestatus);
    t.field("winSprire", &PlayFight::winSprire);
    t.field("loseSprite", &PlayFight::loseSprite);
    t.field("gamestatusTxt", &PlayFight::gamestatusTxt);
    t.field("PlayerTurn", &PlayFight::PlayerTurn);
    t.field("AiTurn", &PlayFight::AiTurn);
    t.field("winParticles", &PlayFight::winParticles);
    t.field("BgFX", &PlayFight::BgFX);
    t.field("ExplosionFx", &PlayFight::ExplosionFx);
    t.field("ConfettiFx", &PlayFight::ConfettiFx);
    t.field("BirdsFx", &PlayFight::BirdsFx);
    t.field("MainFx", &PlayFight::MainFx);
    t.operation("FightEnable", &PlayFight::FightEnable);
    t.operation("EnableTurn", &PlayFight::EnableTurn);
    t.operation("ShowGameStatus", &PlayFight::ShowGameStatus);
    t.operation("PlayerTurnShow", &PlayFight::PlayerTurnShow);
    t.operation("DisableTurn", &PlayFight::DisableTurn);
}

Ref<PlayFight> PlayFight::instance(Runtime& runtime) {
    return instanceOf<PlayFight>(runtime);
}

void PlayFight::awake() {
    claim(*this);
}

void PlayFight::onEnable() {
    PlayerCard::BeginBattle(runtime());
    showSource(BirdsFx, false);
    enableSource(MainFx, false);
    showSource(BgFX, true);
    if (MainCam) MainCam->gameObject().setTag("Untagged");
    if (Cam) Cam->setTag(Camera::kMainTag);
    show(TouchControlls, false);
    show(Btns, false);
    show(LeaveBtn, true);
    invoke("FightEnable", kEntranceDelay);
}

void PlayFight::FightEnable() {
    const Ref<Animator> entrance = animatorOf(Fight);
    if (entrance) entrance->setEnabled(true);
    show(Fight, true);
    // Every battle plays the entrance from its start, not only the first.
    if (entrance && entrance->hasState(kEntranceState)) entrance->play(kEntranceState);
    invoke("PlayerTurnShow", kEntranceSeconds);
}

void PlayFight::PlayerTurnShow() {
    EnableTurn(true);
    if (const Ref<Animator> entrance = animatorOf(Fight)) entrance->setEnabled(false);
}

void PlayFight::EnableTurn(bool player) {
    show(player ? PlayerTurn : AiTurn, true);
    invoke("DisableTurn", kBannerSeconds);
}

void PlayFight::DisableTurn() {
    show(PlayerTurn, false);
    show(AiTurn, false);
}

void PlayFight::ShowGameStatus(bool win) {
    if (gamestatus) gamestatus->setSprite(win ? winSprire : loseSprite);
    if (gamestatusTxt) gamestatusTxt->text = win ? winTxt : loseTxt;
    if (win) {
        show(winParticles, true);
        if (ConfettiFx) ConfettiFx->play();
    }
    if (gamestatus) gamestatus->gameObject().setActive(true);
}

// Leaving ends everything the battle had pending, its own steps and every card's, so that nothing of it
// (the table coming in, a banner, an attack, an effect) happens after it in the store or in the next
// battle; then every card is back at its place and in play.
void PlayFight::onDisable() {
    showSource(BgFX, false);
    showSource(BirdsFx, true);
    enableSource(MainFx, true);
    if (Cam) Cam->setTag("Untagged");
    if (MainCam) MainCam->gameObject().setTag(Camera::kMainTag);
    show(Fight, false);
    show(LeaveBtn, false);
    show(TouchControlls, true);
    show(Btns, true);
    for (const Ref<GameObject>& card : cards) {
        if (!card) continue;
        card->setActive(true);
        if (const Ref<PlayerCard> play = card->getComponent<PlayerCard>()) {
            play->CancelPlay();
            play->ResetTurn();
        }
    }
    if (gamestatus) gamestatus->gameObject().setActive(false);
    show(winParticles, false);
    cancelInvoke();
    DisableTurn();
}

}  // namespace cardgame
