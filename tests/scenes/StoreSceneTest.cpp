/*
 * Loads scenes by build index through the registered catalogue and checks what stands in them
 * after some frames; index 2 supplies the manager, the fly-in and the main camera.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/AnimateCash.h"
#include "core/GameManager.h"
#include "platform/scene/Camera.h"
#include "scenes/SceneCatalog.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(StoreScene, HasTheManagerWithTwentyNineDistinctCuesTheFlyInAndAMainCamera) {
    World world;
    registerScenes(world.runtime());
    world->loadSceneNow(2);
    world.frames(1);
    auto manager = GameManager::instance(world.runtime());
    ASSERT_TRUE(manager);
    std::set<std::string> clips;
    for (const auto& [name, member] : GameManager::cues()) {
        ASSERT_TRUE(manager.get()->*member) << name;
        // A set keeps one entry per name, so two cues sharing a clip would bring the count below
        // 29.
        clips.insert(((*manager).*member)->clip().name);
    }
    EXPECT_EQ(clips.size(), 29u);
    auto fly = AnimateCash::ins(world.runtime());
    ASSERT_TRUE(fly);
    EXPECT_TRUE(fly->CashOb && fly->EnergyOb && fly->TargetPos && fly->TargetEnergy);
    EXPECT_TRUE(Camera::main(world.runtime()));
    EXPECT_EQ(manager->CashTxt->text, "$ 0.00");
}

TEST(StoreScene, EveryBuildIndexBuilds) {
    for (int index : {0, 1, 2, 3, 4}) {
        // A new world for each index keeps one scene's objects and settings out of the next.
        World world;
        registerScenes(world.runtime());
        world->loadSceneNow(index);
        world.run(0.5);
        EXPECT_EQ(world->sceneIndex(), index);
    }
}

}  // namespace
}  // namespace cardgame::testing
