#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/LaunchSurvivors.h"
#include "core/Prefs.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/tween/TweenEngine.h"
#include "puzzle/Container.h"
#include "puzzle/GameManager_Nuts.h"
#include "puzzle/Player.h"
#include "scenes/PuzzleScene.h"
#include "support/World.h"

namespace cardgame::testing {

// A puzzle scene as the game builds it (build index 3 the nut series, 4 the cube series), optionally
// with the ad manager the launch scene leaves behind.
struct PuzzleScreen {
    World world;
    Ref<GameManager_Nuts> manager;

    explicit PuzzleScreen(bool cube = false, std::vector<std::pair<const SettingKey*, int>> settings = {},
                          bool withAds = false, RuntimeOptions options = {})
        : world(options) {
        for (auto& [key, value] : settings) writeSetting(world.runtime(), *key, value);
        SceneList& scenes = world->sceneList();
        scenes.add(3, "CardSort", withAds ? withLaunchSurvivors(buildNutsPuzzleScene) : buildNutsPuzzleScene);
        scenes.add(4, "CardSortCube",
                   withAds ? withLaunchSurvivors(buildCubePuzzleScene) : buildCubePuzzleScene);
        world->loadSceneNow(cube ? 4 : 3);
        world.frames(1);
        manager = GameManager_Nuts::instance(world.runtime());
    }

    int setting(const SettingKey& key) { return readSetting(world.runtime(), key); }
    bool shown(const Ref<GameObject>& object) const { return object && object->activeInHierarchy(); }

    // The level on the stage, or null when the stage is empty.
    Ref<Player> player() const {
        return manager->StageHolder ? manager->StageHolder->getComponentInChildren<Player>() : Ref<Player>();
    }
    std::string levelName() const {
        const Ref<Player> p = player();
        return p ? p->gameObject().name() : std::string();
    }
    std::vector<Ref<Container>> stacks() const {
        const Ref<Player> p = player();
        return p ? p->gameObject().getComponentsInChildren<Container>() : std::vector<Ref<Container>>{};
    }

    // The start panel's tap, and the loading screen's time.
    void play() {
        manager->TapToPlay();
        world.run(GameManager_Nuts::kLoadingTime + 0.1);
    }

    // A player's tap on a stack: on the screen where the camera shows the middle of its collider,
    // played through the input queue and the tap router.
    void tapStack(const Container& stack) {
        const Ref<Camera> camera = Camera::main(world.runtime());
        ASSERT_TRUE(camera);
        const Ref<BoxCollider> box = stack.getComponent<BoxCollider>();
        ASSERT_TRUE(box);
        const Vec3 point = camera->worldToScreenPoint(stack.transform().transformPoint(box->center));
        Input& input = world->service<Input>();
        input.tap({point.x, point.y});
        for (int i = 0; i < 10 && !input.idle(); ++i) world.frames(1);
        world.frames(1);
    }

    // Runs until no tween runs and no piece is on its way.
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
    }
};

}  // namespace cardgame::testing
