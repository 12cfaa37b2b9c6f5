#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/PlayFight.h"
#include "cards/PlayerCard.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/TweenEngine.h"
#include "support/World.h"

namespace cardgame::testing {

// A battle without the store round it: the store's eye, a table row of three cards a side under a
// camera that looks straight down, and the battle screen's objects, all wired as the store wires them.
class BattleWorld {
  public:
    static constexpr int kPerSide = 3;

    World world;
    GameObject* storeEye = nullptr;
    GameObject* battleEye = nullptr;
    GameObject* controls = nullptr;
    GameObject* buttons = nullptr;
    GameObject* screenObject = nullptr;
    PlayFight* screen = nullptr;
    std::vector<PlayerCard*> players, computers;

    BattleWorld() {
        storeEye = &world.object("Main Camera");
        storeEye->setTag(Camera::kMainTag);
        storeEye->addComponent<Camera>();
        controls = &world.object("TouchControlls");
        buttons = &world.object("Btns");
        battleEye = &world.object("BattleCam");
        battleEye->transform().setPosition({0, 1.8f, 0});
        battleEye->transform().setEulerAngles({90, 180, 0});
        battleEye->addComponent<Camera>();

        screenObject = &world.object("PlayFight");
        screenObject->setActive(false);
        screen = &screenObject->addComponent<PlayFight>();
        screen->TouchControlls = *controls;
        screen->Btns = *buttons;
        screen->Cam = *battleEye;
        screen->MainCam = storeEye->getComponent<Camera>();
        screen->LeaveBtn = hidden("LeaveBtn", screenObject);
        screen->PlayerTurn = hidden("PlayerTurn", screenObject);
        screen->AiTurn = hidden("AiTurn", screenObject);
        GameObject& status = *hidden("gamestatus", screenObject);
        screen->gamestatus = Ref<Image>(status.addComponent<Image>());
        screen->winSprire = "win";
        screen->loseSprite = "lose";
        screen->winParticles = hidden("winParticles");
        screen->BgFX = source("BgFX", false);
        screen->BirdsFx = source("BirdsFx", true);
        screen->MainFx = source("MainFx", true);
        screen->ExplosionFx = source("ExplosionFx", true);
        screen->ConfettiFx = source("ConfettiFx", true);

        GameObject& fight = world.object("Fight");
        fight.transform().setPosition({0, 0.76f, 0});
        for (int side = 0; side < 2; ++side)
            for (int i = 0; i < kPerSide; ++i) card(fight, side == 0, i);
        std::vector<Ref<GameObject>> mine, theirs;
        for (PlayerCard* p : players) mine.emplace_back(p->gameObject());
        for (PlayerCard* p : computers) theirs.emplace_back(p->gameObject());
        for (PlayerCard* p : all()) {
            p->PlayerCards = mine;
            p->EnemyCards = theirs;
            screen->cards.emplace_back(p->gameObject());
        }
        fight.setActive(false);
        screen->Fight = fight;
    }

    Runtime& runtime() { return world.runtime(); }
    bool& turn() { return PlayerCard::IsPlayerTurn(runtime()); }
    std::vector<PlayerCard*> all() const {
        std::vector<PlayerCard*> out = players;
        out.insert(out.end(), computers.begin(), computers.end());
        return out;
    }
    static bool in(const PlayerCard* card) { return card->gameObject().activeInHierarchy(); }
    int inPlay(const std::vector<PlayerCard*>& side) const {
        int n = 0;
        for (const PlayerCard* card : side) n += in(card) && card->gameObject().activeSelf();
        return n;
    }

    // The play button, then the entrance, up to the player's first turn.
    void start() {
        screenObject->setActive(true);
        world.run(PlayFight::kEntranceDelay + PlayFight::kEntranceSeconds + 0.05);
    }
    void leave() { screenObject->setActive(false); }

    // The player lets `card` go on `enemy`, as its trigger would have told it.
    void attack(PlayerCard& card, PlayerCard& enemy) {
        card.isHitEnemy = true;
        card.EnemyCard = enemy.gameObject();
        card.onPointerUp();
    }

  private:
    Ref<GameObject> hidden(const char* name, GameObject* parent = nullptr) {
        GameObject& object = world.object(name, parent);
        object.setActive(false);
        return object;
    }
    Ref<AudioSource> source(const char* name, bool active) {
        GameObject& object = world.object(name);
        AudioSource& s = object.addComponent<AudioSource>(AudioClip{name, 0.5});
        object.setActive(active);
        return Ref<AudioSource>(s);
    }
    void card(GameObject& fight, bool player, int i) {
        GameObject& object = world.object((player ? "PlayerCard " : "AICard ") + std::to_string(i + 1), &fight);
        object.transform().setLocalPosition({(static_cast<float>(i) - 1) * 0.34f, 0, player ? 0.24f : -0.24f});
        if (!player) object.setTag(PlayerCard::kAICards);
        BoxCollider& collider = object.addComponent<BoxCollider>();
        collider.size = {0.22f, 0.04f, 0.3f};
        collider.isTrigger = player;
        PlayerCard& play = object.addComponent<PlayerCard>();
        play.isPlayerCard = player;
        play.FireParticles = hidden("FireParticles", &object);
        play.LightParticles = hidden("LightParticles", &object);
        (player ? players : computers).push_back(&play);
    }
};

}  // namespace cardgame::testing
