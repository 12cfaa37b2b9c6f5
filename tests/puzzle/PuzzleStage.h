#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Prefs.h"
#include "platform/tween/TweenEngine.h"
#include "puzzle/Container.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/LevelTemplateLoader.h"
#include "puzzle/Nut.h"
#include "puzzle/Player.h"
#include "support/World.h"

namespace cardgame::testing {

// One level laid out by the real level builder under a bare puzzle manager, for the move rules.
// Taps go through the containers' tap calls; the scene tests tap through the camera instead.
struct PuzzleStage {
    World world;
    Ref<GameManager_Nuts> manager;
    Ref<GameObject> level;

    explicit PuzzleStage(const LevelTemplate& design, bool cube = false,
                         std::vector<std::pair<const SettingKey*, int>> settings = {}) {
        for (auto& [key, value] : settings) writeSetting(world.runtime(), *key, value);
        GameObject& managerObject = world.object("GameManager_Nuts");
        {
            Runtime::Batch batch(world.runtime());
            manager = Ref<GameManager_Nuts>(managerObject.addComponent<GameManager_Nuts>());
            manager->isCube = cube;
        }
        GameObject& original = makeLevelTemplate(world.runtime(), design,
                                                 cube ? PuzzleSeries::Cube : PuzzleSeries::Nuts, "Level");
        level = world->instantiate(original);
        world.frames(2);
    }

    static LevelTemplate design(std::vector<LevelStack> stacks, int clearStack = 1, int nutsCount = 4) {
        LevelTemplate t;
        t.stacks = std::move(stacks);
        t.clearStack = clearStack;
        t.nutsCount = nutsCount;
        return t;
    }

    std::vector<Ref<Container>> stacks() const { return level->getComponentsInChildren<Container>(); }
    Container& stack(int i) const { return *stacks().at(static_cast<size_t>(i)); }
    Player& player() const { return *level->getComponent<Player>(); }

    // The kinds under a stack, bottom to top, as its children hold them.
    std::vector<int> kinds(int i) const {
        std::vector<int> out;
        for (GameObject* piece : stack(i).stack->transform().children())
            out.push_back(piece->getComponent<Nut>()->nutId);
        return out;
    }

    void tap(int i) { stack(i).onTap(); }

    // Runs until nothing moves: no tween running and no piece on its way.
    void settle(double limit = 10) {
        TweenEngine& tweens = world->service<TweenEngine>();
        const double end = world->clock().time() + limit;
        auto moving = [&] {
            if (tweens.activeCount() > 0) return true;
            for (const auto& c : stacks())
                if (c->travelling() > 0) return true;
            return false;
        };
        while (moving() && world->clock().time() < end) world.frames(1);
        ASSERT_FALSE(moving()) << "still moving after " << limit << " s";
    }

    // Both taps of a move, each given time to settle.
    void move(int from, int to) {
        tap(from);
        settle();
        tap(to);
        settle();
    }
};

}  // namespace cardgame::testing
