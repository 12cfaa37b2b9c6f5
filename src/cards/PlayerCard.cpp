#include "cards/PlayerCard.h"

#include <limits>

#include "cards/PlayFight.h"
#include "core/GameManager.h"
#include "platform/input/Input.h"
#include "platform/physics/Collider.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {

namespace {

struct PlayerCardStatics {
    bool IsPlayerTurn = true;
    // The battle's own draws, seeded from the game's random source when a battle begins: walkers
    // and customers drawing while it is played do not change how it goes.
    Random draws;
};

Random& draws(Runtime& runtime) {
    return runtime.statics<PlayerCardStatics>().draws;
}

std::vector<Ref<GameObject>> active(const std::vector<Ref<GameObject>>& cards) {
    std::vector<Ref<GameObject>> out;
    for (const Ref<GameObject>& card : cards)
        if (card && card->activeInHierarchy()) out.push_back(card);
    return out;
}

Ref<GameObject> anyOf(Runtime& runtime, const std::vector<Ref<GameObject>>& cards) {
    const std::vector<Ref<GameObject>> live = active(cards);
    if (live.empty()) return {};
    return live[static_cast<size_t>(draws(runtime).range(0, static_cast<int>(live.size())))];
}

void show(const Ref<GameObject>& object, bool on) {
    if (object) object->setActive(on);
}

}  // namespace

void PlayerCard::describe(TypeBuilder<PlayerCard>& t) {
    t.name("PlayerCard");
    t.field("gameManager", &PlayerCard::gameManager);
    t.field("isPlayerCard", &PlayerCard::isPlayerCard);
    t.field("isHitEnemy", &PlayerCard::isHitEnemy);
    t.field("mainCamera", &PlayerCard::mainCamera);
    t.field("CameraZDistance", &PlayerCard::CameraZDistance);
    t.field("startPos", &PlayerCard::startPos);
    t.field("IsPlayerTurn", [](const PlayerCard& c) { return IsPlayerTurn(c.runtime()); });
    t.field("FireParticles", &PlayerCard::FireParticles);
    t.field("LightParticles", &PlayerCard::LightParticles);
    t.field("EnemyCard", &PlayerCard::EnemyCard);
    t.field("pCard", &PlayerCard::pCard);
    t.field("PlayerCards", &PlayerCard::PlayerCards);
    t.field("EnemyCards", &PlayerCard::EnemyCards);
    t.operation("ResetTurn", &PlayerCard::ResetTurn);
    t.operation("AttackEnemy", &PlayerCard::AttackEnemy);
    t.operation("AttackPlayerCard", &PlayerCard::AttackPlayerCard);
    t.operation("EnableParticle", &PlayerCard::EnableParticle);
    t.operation("DisableParticles", &PlayerCard::DisableParticles);
    t.operation("CancelPlay", &PlayerCard::CancelPlay);
}

bool& PlayerCard::IsPlayerTurn(Runtime& runtime) {
    return runtime.statics<PlayerCardStatics>().IsPlayerTurn;
}

void PlayerCard::BeginBattle(Runtime& runtime) {
    const int seed = runtime.random().range(0, std::numeric_limits<int>::max());
    runtime.statics<PlayerCardStatics>().draws.seed(static_cast<uint64_t>(seed));
}

void PlayerCard::start() {
    gameManager = GameManager::instance(runtime());
    IsPlayerTurn(runtime()) = true;
    startPos = transform().position();
    mainCamera = Camera::main(runtime());
    if (mainCamera) CameraZDistance = mainCamera->worldToScreenPoint(startPos).z;
    started_ = true;
}

void PlayerCard::onPointerDown() {
    if (IsPlayerTurn(runtime()) && isPlayerCard && gameManager) gameManager->play(gameManager->BtnClickFx);
}

void PlayerCard::onPointerDrag() {
    if (!isPlayerCard || !IsPlayerTurn(runtime()) || !mainCamera) return;
    const Vec2 pointer = runtime().service<Input>().pointerPosition();
    const Vec3 p = mainCamera->screenToWorldPoint({pointer.x, pointer.y, CameraZDistance});
    transform().setPosition({p.x, startPos.y + kLift, p.z});
}

void PlayerCard::touch(Collider& other) {
    if (!isPlayerCard || other.gameObject().tag() != kAICards) return;
    isHitEnemy = true;
    EnemyCard = Ref<GameObject>(other.gameObject());
}

void PlayerCard::onTriggerEnter(Collider& other) { touch(other); }
void PlayerCard::onTriggerStay(Collider& other) { touch(other); }

void PlayerCard::onTriggerExit(Collider& other) {
    if (isPlayerCard && other.gameObject().tag() == kAICards) isHitEnemy = false;
}

// Only the player's cards answer a release: a computer card may be on its way to an attack.
void PlayerCard::onPointerUp() {
    if (!isPlayerCard) return;
    TweenEngine& tweens = runtime().service<TweenEngine>();
    bool& turn = IsPlayerTurn(runtime());
    if (turn && isHitEnemy) {
        turn = false;
        EnableParticle();
        if (gameManager) gameManager->play(gameManager->BoxThrowFx);
        tweens.moveTo(Ref<GameObject>(gameObject()), startPos, kReturnSeconds)
            .setDelay(kPause)
            .onComplete([this] { backFromAttack(); });
        return;
    }
    tweens.moveTo(Ref<GameObject>(gameObject()), startPos, kReturnSeconds);
}

void PlayerCard::backFromAttack() {
    if (EnemyCard && draws(runtime()).range(0, kPlayerHitRange) >= kPlayerHitFrom) EnemyCard->setActive(false);
    if (const Ref<PlayFight> fight = PlayFight::instance(runtime())) fight->EnableTurn(false);
    invoke("AttackEnemy", kAnswerDelay);
}

void PlayerCard::ResetTurn() {
    if (const Ref<PlayFight> fight = PlayFight::instance(runtime())) fight->EnableTurn(true);
    IsPlayerTurn(runtime()) = true;
}

void PlayerCard::AttackEnemy() {
    const Ref<GameObject> enemy = GetEnemyCard();
    if (enemy) {
        if (const Ref<PlayerCard> card = enemy->getComponent<PlayerCard>()) card->AttackPlayerCard();
        return;
    }
    if (!active(PlayerCards).empty())
        if (const Ref<PlayFight> fight = PlayFight::instance(runtime())) fight->ShowGameStatus(true);
}

Ref<GameObject> PlayerCard::GetEnemyCard() {
    return anyOf(runtime(), EnemyCards);
}

Ref<GameObject> PlayerCard::GetPlayerCard() {
    return anyOf(runtime(), PlayerCards);
}

void PlayerCard::AttackPlayerCard() {
    pCard = GetPlayerCard();
    if (!pCard) {
        if (const Ref<PlayFight> fight = PlayFight::instance(runtime())) fight->ShowGameStatus(false);
        return;
    }
    if (gameManager) gameManager->play(gameManager->BoxThrowFx);
    const Vec3 target = pCard->transform().localPosition();
    const Vec3 own = transform().localPosition();
    runtime()
        .service<TweenEngine>()
        .moveLocalTo(Ref<GameObject>(gameObject()), {target.x, own.y + kLift, target.z}, kAttackSeconds)
        .onComplete([this] { backFromAnswer(); });
}

void PlayerCard::backFromAnswer() {
    EnableParticle();
    if (draws(runtime()).range(0, kComputerHitRange) >= kComputerHitFrom && pCard) pCard->setActive(false);
    if (gameManager) gameManager->play(gameManager->BoxThrowFx);
    runtime()
        .service<TweenEngine>()
        .moveTo(Ref<GameObject>(gameObject()), startPos, kReturnSeconds)
        .setDelay(kPause)
        .onComplete([this] {
            const Ref<PlayFight> fight = PlayFight::instance(runtime());
            if (!active(PlayerCards).empty()) {
                IsPlayerTurn(runtime()) = true;
                if (fight) fight->EnableTurn(true);
            } else if (fight) {
                fight->ShowGameStatus(false);
            }
        });
}

void PlayerCard::EnableParticle() {
    const bool fire = draws(runtime()).range(0, kEffectRange) < kFireBelow;
    show(fire ? FireParticles : LightParticles, true);
    if (const Ref<PlayFight> fight = PlayFight::instance(runtime()); fight && fight->ExplosionFx)
        fight->ExplosionFx->play();
    invoke("DisableParticles", kEffectSeconds);
}

void PlayerCard::DisableParticles() {
    show(FireParticles, false);
    show(LightParticles, false);
}

void PlayerCard::CancelPlay() {
    cancelInvoke();
    runtime().service<TweenEngine>().killTweensOf(Ref<GameObject>(gameObject()));
    DisableParticles();
    isHitEnemy = false;
    EnemyCard = {};
    pCard = {};
    if (started_) transform().setPosition(startPos);
}

}  // namespace cardgame
