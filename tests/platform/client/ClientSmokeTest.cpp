#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "SceneShot.h"
#include "platform/client/ClientTestScene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "scenes/SceneCatalog.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

constexpr int kWidth = 1280, kHeight = 720, kFrames = 30;

bool near(const Vec3& a, const Vec3& b, float tolerance) {
    return glm::length(a - b) <= tolerance;
}

class ClientSmoke : public ::testing::Test {
  protected:
    // The same scene headless beside the picture, to ask where the layout and the camera put things.
    ClientSmoke() {
        registerScenes(world.runtime());
        client::addTestScene(world.runtime());
        world->service<Screen>().setSize(kWidth, kHeight);
        world->loadSceneNow(client::kTestSceneIndex);
        world.frames(kFrames);
    }
    ~ClientSmoke() override {
        // A failure leaves the picture and the log behind to look at.
        if (!HasFailure()) std::filesystem::remove_all(dir);
    }

    UiRect widgetRect(const char* name) {
        return world->findByName(name)->getComponent<RectTransform>()->screenRect();
    }

    // How many pixels of the rectangle lie within `tolerance` of the colour.
    int count(const UiRect& r, const Vec3& colour, float tolerance) {
        int n = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x)
                if (near(image.at({x, y}), colour, tolerance)) ++n;
        return n;
    }

    Vec3 screenPointOf(const char* name) {
        return Camera::main(world.runtime())
            ->worldToScreenPoint(world->findByName(name)->transform().position());
    }

    // Each mesh shows in its own colour, lit, where the main camera projects its centre, so the
    // picture and a tap's ray agree on where things are.
    void checkMeshes() {
        for (const char* name : {"Box", "Cylinder", "HexPrism", "Sphere", "Capsule"}) {
            SCOPED_TRACE(name);
            const Vec3 p = screenPointOf(name);
            ASSERT_GT(p.z, 0) << "in front of the camera";
            const Vec3 want = Vec3(world->findByName(name)->getComponent<MeshRenderer>()->colour);
            const Vec3 got = image.at(p);
            // Lighting scales a colour; it does not turn it into another.
            EXPECT_GT(glm::dot(glm::normalize(got), glm::normalize(want)), 0.97f)
                << got.x << " " << got.y << " " << got.z;
            EXPECT_GT(glm::length(got), 0.4f * glm::length(want));
        }
    }

    void checkOutlineAndSky() {
        SCOPED_TRACE("outline and sky");
        Camera& camera = *Camera::main(world.runtime());
        const Vec3 centre = world->findByName("Sphere")->transform().position();
        const Vec3 middle = camera.worldToScreenPoint(centre);
        const float radius =
            camera.worldToScreenPoint(centre + camera.transform().right() * 0.5f).x - middle.x;
        // The outline is 5 pixels wide at this height; halfway through it is pure outline colour.
        EXPECT_TRUE(near(image.at({middle.x + radius + 2.5f, middle.y}), Vec3(1, 0.45f, 0), 0.12f));
        EXPECT_TRUE(near(image.at({middle.x - radius - 2.5f, middle.y}), Vec3(1, 0.45f, 0), 0.12f));
        EXPECT_FALSE(near(image.at({middle.x + radius + 9, middle.y}), Vec3(1, 0.45f, 0), 0.3f))
            << "only 5 pixels wide";

        // The top row looks at the blended sky, well above the floor: lit, not the empty background.
        const Vec3 sky = image.at({kWidth / 2.0f, 4});
        EXPECT_GT(sky.x + sky.y + sky.z, 1.5f);
    }

    // The widgets are laid out headless by the same code the ray cast uses, so the player presses
    // what a script presses.
    void checkWidgets() {
        SCOPED_TRACE("widgets");
        const UiRect panel = widgetRect("Panel");
        EXPECT_EQ(panel.min, Vec2(20, 20));
        EXPECT_TRUE(near(image.at(panel.min + 6.0f), Vec3(0.1f, 0.2f, 0.5f), 0.03f));
        EXPECT_TRUE(near(image.at(panel.max - 6.0f), Vec3(0.1f, 0.2f, 0.5f), 0.03f));
        EXPECT_FALSE(near(image.at(panel.max + 6.0f), Vec3(0.1f, 0.2f, 0.5f), 0.1f)) << "no paint outside it";
        EXPECT_GT(count(panel, Vec3(1), 0.1f), 300) << "the title is written on it in white";

        const UiRect button = widgetRect("PlayButton");
        EXPECT_EQ(button.max, Vec2(1260, 700));
        EXPECT_TRUE(near(image.at(button.min + 6.0f), Vec3(0.2f, 0.75f, 0.3f), 0.03f));
        EXPECT_GT(count(button, Vec3(1), 0.1f), 150) << "its label";

        // The outline draws dark round the white letters.
        const UiRect caption = widgetRect("Caption");
        EXPECT_GT(count(caption, Vec3(1), 0.1f), 80) << "the letters";
        EXPECT_GT(count(caption, Vec3(0), 0.15f), 150) << "their outline";

        const Vec3 coin = image.at(widgetRect("Coin").center());
        EXPECT_GT(std::min(coin.x, coin.y), coin.z + 0.3f) << "a gold coin";

        // Half filled from the left.
        const UiRect bar = widgetRect("Progress");
        EXPECT_TRUE(
            near(image.at({bar.min.x + bar.width() * 0.25f, bar.center().y}), Vec3(0.9f, 0.1f, 0.1f), 0.03f));
        EXPECT_FALSE(
            near(image.at({bar.min.x + bar.width() * 0.75f, bar.center().y}), Vec3(0.9f, 0.1f, 0.1f), 0.2f));

        // The slider at 70 %: its fill before the handle, the bare track after it.
        const UiRect track = widgetRect("Volume");
        EXPECT_TRUE(near(image.at({track.min.x + track.width() * 0.35f, track.center().y}),
                         Vec3(1, 0.6f, 0.1f), 0.03f));
        EXPECT_TRUE(near(image.at({track.min.x + track.width() * 0.9f, track.center().y}),
                         Vec3(0.3f, 0.3f, 0.35f), 0.03f));
    }

    // The stock list is scrolled so that its first row is cut by the viewport's top edge and its fifth
    // by the bottom: both show inside the edge, and nothing of them (row or label) outside it.
    void checkScrollList() {
        SCOPED_TRACE("scroll list");
        EXPECT_EQ(world->findByName("StockList")->getComponent<ScrollView>()->scrollOffset(), Vec2(0, 25));
        const UiRect view = widgetRect("StockList");
        const Vec3 row(0.1f, 0.85f, 0.9f);
        auto band = [&](float top, float bottom) { return UiRect{{view.min.x, top}, {view.max.x, bottom}}; };
        EXPECT_GT(count(band(view.min.y, view.min.y + 10), row, 0.06f), 1000) << "the first row, cut";
        EXPECT_GT(count(band(view.max.y - 2, view.max.y), row, 0.06f), 300) << "the fifth row, cut";
        for (const UiRect& outside : {band(view.min.y - 12, view.min.y), band(view.max.y, view.max.y + 12)}) {
            EXPECT_EQ(count(outside, row, 0.2f), 0) << outside.min.y;
            EXPECT_EQ(count(outside, Vec3(1), 0.15f), 0) << "no label " << outside.min.y;
        }
    }

    void checkPriceLabel() {
        SCOPED_TRACE("3D text");
        const Vec3 at = screenPointOf("PriceLabel");
        const UiRect around{Vec2(at) - Vec2(60, 20), Vec2(at) + Vec2(60, 20)};
        EXPECT_GT(count(around, Vec3(1, 0.9f, 0.1f), 0.15f), 60);
        const UiRect below{Vec2(at) + Vec2(-60, 40), Vec2(at) + Vec2(60, 80)};
        EXPECT_EQ(count(below, Vec3(1, 0.9f, 0.1f), 0.15f), 0);
    }

    World world;
    // Test programs may run side by side; each renders into its own folder.
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("cardgame-client-smoke-" + std::to_string(::getpid()));
    Png image = renderScene(client::kTestSceneIndex, dir, "client-smoke", kFrames, Display::Virtual);
};

// One picture for every check: the test scene is rendered once, and parallel test runs never start
// two virtual displays at the same moment.
TEST_F(ClientSmoke, TestSceneIsDrawnWhereTheCameraAndTheLayoutPutThings) {
    ASSERT_NE(image.data, nullptr);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);
    {
        SCOPED_TRACE("not blank");
        std::set<uint32_t> colours;
        for (int y = 0; y < kHeight; y += 4)
            for (int x = 0; x < kWidth; x += 4) {
                const Vec3 c = image.at({x, y}) * 255.0f;
                colours.insert((uint32_t(c.x) << 16) | (uint32_t(c.y) << 8) | uint32_t(c.z));
            }
        EXPECT_GT(colours.size(), 500u);
    }
    checkMeshes();
    checkOutlineAndSky();
    checkWidgets();
    checkScrollList();
    checkPriceLabel();
}

}  // namespace
}  // namespace cardgame::testing
