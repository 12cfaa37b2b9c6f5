#pragma once

#include <vector>

#include "platform/scene/Camera.h"
#include "platform/scene/Runtime.h"

namespace cardgame {

class Collider;
class GameManager;

// One card of the card battle. A player's card is dragged over the table during the player's turn and
// attacks the computer's card it is let go on; the computer answers with one of its cards against one
// of the player's. A card is out of the game while its object is inactive.
class PlayerCard : public Component {
  public:
    // The computer's cards carry this tag.
    static constexpr const char* kAICards = "AICards";
    // Chances, as draws of a uniform integer: a player's hit knocks out at 2 or more of [0, 5), the
    // computer's at 5 or more of [0, 10); the fire effect shows below 5 of [0, 10), else the light.
    static constexpr int kPlayerHitRange = 5, kPlayerHitFrom = 2;
    static constexpr int kComputerHitRange = 10, kComputerHitFrom = 5;
    static constexpr int kEffectRange = 10, kFireBelow = 5;
    static constexpr float kLift = 0.02f;             // a card moved over the table rides this high
    static constexpr float kPause = 0.5f;             // a hit card waits this long before it goes back
    static constexpr float kReturnSeconds = 0.2f;     // back to its place
    static constexpr float kAttackSeconds = 2.0f;     // the computer's card on its way to the player's
    static constexpr double kAnswerDelay = 1.5;       // after the player's attack, the computer's move
    static constexpr double kEffectSeconds = 0.5;     // the hit effects show this long

    Ref<GameManager> gameManager;
    bool isPlayerCard = false;
    bool isHitEnemy = false;
    Ref<Camera> mainCamera;
    float CameraZDistance = 0;
    Vec3 startPos{0};
    Ref<GameObject> FireParticles, LightParticles;
    Ref<GameObject> EnemyCard;
    Ref<GameObject> pCard;
    std::vector<Ref<GameObject>> PlayerCards, EnemyCards;

    static void describe(TypeBuilder<PlayerCard>& t);
    // Shared by every card of the run: the player may move.
    static bool& IsPlayerTurn(Runtime& runtime);
    // A battle begins: its draws are seeded once from the game's random source.
    static void BeginBattle(Runtime& runtime);

    void start() override;
    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void ResetTurn();
    // The computer's move, run on the player's card that attacked.
    void AttackEnemy();
    Ref<GameObject> GetEnemyCard();
    Ref<GameObject> GetPlayerCard();
    // On the computer's card that attacks.
    void AttackPlayerCard();
    void EnableParticle();
    void DisableParticles();

    // Ends whatever the card had under way (its pending calls, its moves, its effects, what it was
    // touching) and puts it back at its place, so nothing of one battle reaches into the next.
    void CancelPlay();

  private:
    void touch(Collider& other);
    void backFromAttack();
    void backFromAnswer();

    bool started_ = false;
};

}  // namespace cardgame
