/*
 * Keeps a level's tap state and counters, and reports the win to the manager that start looks up.
 */
#include "puzzle/Player.h"

#include "puzzle/GameManager_Nuts.h"

namespace cardgame {

void Player::describe(TypeBuilder<Player>& t) {
    t.name("Player");
    t.field("gameManager", &Player::gameManager);
    t.field("isWin", &Player::isWin);
    t.field("firstTouch", &Player::firstTouch);
    t.field("secondTouch", &Player::secondTouch);
    t.field("pikObject", &Player::pikObject);
    t.field("pikStack", &Player::pikStack);
    t.field("dropStack", &Player::dropStack);
    t.field("nutsCount", &Player::nutsCount);
    t.field("clearStackCount", &Player::clearStackCount);
    t.field("clearStack", &Player::clearStack);
    t.operation("Retry", &Player::Retry);
}

void Player::start() {
    gameManager = GameManager_Nuts::instance(runtime());
}

void Player::fixedUpdate() {
    // The counters can stay equal after the win, so isWin is what keeps LevelComplete from being
    // called again on every physics step.
    if (isWin || clearStackCount != clearStack) return;
    isWin = true;
    if (gameManager) gameManager->LevelComplete();
}

void Player::Retry() {
    runtime().reloadScene();
}

}  // namespace cardgame
