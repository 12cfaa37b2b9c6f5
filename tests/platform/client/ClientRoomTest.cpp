#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "SceneShot.h"
#include "platform/client/ClientRoomScene.h"
#include "platform/client/ClientTestScene.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Camera.h"
#include "platform/ui/Text3D.h"
#include "scenes/SceneCatalog.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

constexpr int kFrames = 5;

float brightness(const Vec3& c) {
    return (c.x + c.y + c.z) / 3;
}

// The room scene rendered, beside the same scene headless to ask where the camera puts things.
class ClientRoom : public ::testing::Test {
  protected:
    ~ClientRoom() override {
        // A failure leaves the pictures and the logs behind to look at.
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    Png render(int scene, const std::string& name) {
        world.emplace();
        registerScenes(world->runtime());
        client::addTestScene(world->runtime());
        (*world)->service<Screen>().setSize(1280, 720);
        (*world)->loadSceneNow(scene);
        world->frames(kFrames);
        return renderScene(scene, dir, name, kFrames, Display::Offscreen);
    }

    // Behind the camera counts as off the picture.
    Vec2 onScreen(const Vec3& point) {
        const Vec3 p = Camera::main(world->runtime())->worldToScreenPoint(point);
        return p.z > 0 ? Vec2(p) : Vec2(-1e4f);
    }
    Vec3 positionOf(const char* name) { return (*world)->findByName(name)->transform().position(); }

    std::optional<World> world;
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cardgame-client-room-" + std::to_string(::getpid()));
};

// The room from its corner: lamps that glow and light the ceiling around them, a floor that repeats its
// boards by the metre, and a shop window the street shows through.
TEST_F(ClientRoom, LampsTiledFloorAndShopWindowShow) {
    const Png image = render(client::kRoomSceneIndex, "room");
    ASSERT_NE(image.data, nullptr);

    // A lamp well inside the picture.
    Vec3 lamp(0);
    for (GameObject* object : (*world)->sceneObjects(false)) {
        const Vec2 p = onScreen(object->transform().position());
        if (object->name() == "Lamp" && p.x > 200 && p.x < 1080 && p.y > 60 && p.y < 300)
            lamp = object->transform().position();
    }
    ASSERT_NE(lamp, Vec3(0));
    const Vec3 diffuser = image.mean(onScreen(lamp - Vec3(0, 0.075f, 0)), 1);
    EXPECT_GT(brightness(diffuser), 0.9f) << "the lamp's shade glows";
    // Beside a lamp its light reaches the ceiling steeply and near; halfway to the next it barely does.
    const Vec3 nearLamp = image.mean(onScreen(lamp + Vec3(0.6f, 0, 0)), 3);
    const Vec3 betweenLamps = image.mean(onScreen(Vec3(0, lamp.y, lamp.z)), 3);
    EXPECT_GT(brightness(nearLamp), brightness(betweenLamps) * 1.25f);
    EXPECT_GT(brightness(betweenLamps), 0.3f) << "the room's ambient light reaches the ceiling";

    // Across the near floor, the joints between its boards: a texture stretched once over the room
    // would show only a few.
    int joints = 0;
    auto at = [&](int x) { return brightness(image.at({static_cast<float>(x), 650})); };
    for (int x = 4; x < 1276; ++x)
        if (at(x) < 0.8f * std::min(at(x - 4), at(x + 4)) && at(x) <= at(x - 1) && at(x) < at(x + 1))
            ++joints;
    EXPECT_GE(joints, 12);

    // Through the glass, a quarter of the way along the window: the dark panes of the houses across the
    // street. Solid glass would show none.
    const Vec3 glass = positionOf("WindowGlass");
    const Vec2 through = onScreen(glass - Vec3(1.2f, 0.2f, 0));
    int dark = 0;
    for (int dy = -40; dy <= 40; dy += 2)
        for (int dx = -60; dx <= 60; dx += 2)
            if (brightness(image.at(through + Vec2(dx, dy))) < 0.3f) ++dark;
    EXPECT_GT(dark, 60);
}

// At the shelf, where the player reads and aims: the crosshair, a price tag and the outlined carton.
TEST_F(ClientRoom, CrosshairPriceTagsAndOutlineReadAtTheShelf) {
    const Png image = render(client::kRoomCloseUpIndex, "close-up");
    ASSERT_NE(image.data, nullptr);

    SCOPED_TRACE("crosshair");
    EXPECT_GT(brightness(image.at({640, 360})), 0.9f);
    float darkest = 1;
    for (int x = 640; x < 656; ++x) darkest = std::min(darkest, brightness(image.at({x, 360})));
    EXPECT_LT(darkest, 0.25f) << "ringed in dark";

    SCOPED_TRACE("price tag");
    // The tag nearest the middle of the view: dark print on a light card.
    Vec2 tag(-1e4f);
    for (GameObject* object : (*world)->sceneObjects(false))
        if (object->getComponent<Text3D>() && object->name() == "Price") {
            const Vec2 p = onScreen(object->transform().position());
            if (glm::length(p - Vec2(640, 360)) < glm::length(tag - Vec2(640, 360))) tag = p;
        }
    ASSERT_TRUE(image.contains(tag));
    int print = 0, card = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -40; dx <= 40; ++dx) {
            const float b = brightness(image.at(tag + Vec2(dx, dy)));
            print += b < 0.3f;
            card += b > 0.7f;
        }
    EXPECT_GT(print, 60);
    EXPECT_GT(card, 200);

    SCOPED_TRACE("outline");
    const Vec2 product = onScreen(positionOf("Product 5") + Vec3(0, 0.08f, 0));
    int outline = 0;
    for (int dy = -80; dy <= 80; ++dy)
        for (int dx = -100; dx <= 100; ++dx) {
            const Vec3 c = image.at(product + Vec2(dx, dy));
            outline += glm::length(c - Vec3(1, 0.85f, 0.1f)) < 0.15f;
        }
    EXPECT_GT(outline, 300);
}

}  // namespace
}  // namespace cardgame::testing
