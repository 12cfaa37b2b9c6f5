#include "puzzle/StageCamera.h"

#include <gtest/gtest.h>

#include "platform/core/Assets.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "puzzle/Container.h"
#include "puzzle/LevelTemplateLoader.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// Every shipped level on a phone held upright and in a desktop window: each stack's foot, its tap
// box's middle and its hover point are on the screen, between the bands kept for the buttons.
TEST(StageCamera, FramesEveryStackOfEveryShippedLevelBetweenTheButtonBands) {
    World world;
    addLevelLoaders(world.runtime(), assetsDirectory());
    GameObject& cameraObject = world.object("Main Camera");
    cameraObject.setTag(Camera::kMainTag);
    Camera& camera = cameraObject.addComponent<Camera>();
    StageCamera& framing = cameraObject.addComponent<StageCamera>();
    for (Vec2 size : {Vec2(720, 1280), Vec2(1280, 720)}) {
        world->service<Screen>().setSize(static_cast<int>(size.x), static_cast<int>(size.y));
        for (auto [series, folder, count] : {std::tuple{PuzzleSeries::Nuts, "Levels", 60},
                                             std::tuple{PuzzleSeries::Cube, "Levels_Cube", 40}}) {
            (void)series;
            for (int n = 1; n <= count; ++n) {
                const std::string path = std::string(folder) + "/Level " + std::to_string(n);
                GameObject& level = world->instantiate(*world->resources().load(path));
                // The points are projected only after a frame has run with the new level in place.
                world.frames(1);
                for (const Ref<Container>& c : level.getComponentsInChildren<Container>()) {
                    const Transform& t = c->transform();
                    // The foot is the stack's own position; the hover point is the first child of
                    // PosHolder.
                    const Vec3 points[] = {t.position(),
                                           t.transformPoint(c->getComponent<BoxCollider>()->center),
                                           c->PosHolder->transform().child(0)->transform().position()};
                    for (const Vec3& p : points) {
                        const Vec3 s = camera.worldToScreenPoint(p);
                        EXPECT_GT(s.x, 0) << path;
                        EXPECT_LT(s.x, size.x) << path;
                        // Screen y runs down from the top edge, so the top band is the low end.
                        // The margins are shares of the height: on a 1280 high screen a margin of
                        // 0.1 would keep 128 pixels free.
                        EXPECT_GT(s.y, size.y * framing.topMargin) << path;
                        EXPECT_LT(s.y, size.y * (1 - framing.bottomMargin)) << path;
                    }
                }
                // Removed at once, so the next level is framed alone.
                world->destroyNow(level);
            }
        }
    }
}

}  // namespace
}  // namespace cardgame::testing
