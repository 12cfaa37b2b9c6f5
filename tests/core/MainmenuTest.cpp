/*
 * Checks that both mode operations of the menu swap its panels at once and load their scene after
 * an eight second wait.
 */
#include "core/Mainmenu.h"

#include <gtest/gtest.h>

#include "platform/device/ScreenOrientation.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

TEST(Mainmenu, EachModeLoadsItsSceneEightSecondsLater) {
    for (auto [op, index] : {std::pair{"LoadCardMarket", 2}, std::pair{"LoadCardSort", 3}}) {
        World world;
        // Scenes 0 to 3 are registered, so a wrong index would load a different scene and be seen.
        for (int i = 0; i <= 3; ++i) world->sceneList().add(i, "S" + std::to_string(i), [](Runtime&) {});
        world->service<ScreenOrientation>().set(Orientation::Portrait);
        Mainmenu& menu = world.object("Menu").addComponent<Mainmenu>();
        EXPECT_EQ(world->service<ScreenOrientation>().current(), Orientation::LandscapeLeft);
        GameObject& main = world.object("MainPanel");
        GameObject& loading = world.object("LoadingPanel");
        loading.setActive(false);
        menu.MainPanel = main;
        menu.LoadingPanel = loading;

        menu.typeInfo().operation(op)->call(menu, {});
        EXPECT_FALSE(main.activeSelf());
        EXPECT_TRUE(loading.activeSelf());
        // Stops one 60th of a second short of 8 s, where -1 still means no scene; the next single
        // frame must load it.
        world.run(8 - 1.0 / 60);
        EXPECT_EQ(world->sceneIndex(), -1) << op;
        world.frames(1);
        EXPECT_EQ(world->sceneIndex(), index) << op;
    }
}

}  // namespace
}  // namespace cardgame::testing
