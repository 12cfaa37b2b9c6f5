#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

using Lines = std::vector<std::string>;

class TapLog : public Component {
  public:
    std::shared_ptr<Lines> calls;
    explicit TapLog(std::shared_ptr<Lines> calls) : calls(std::move(calls)) {}
    void onTap() override { note("tap"); }
    void onPointerDown() override { note("down"); }
    void onPointerUp() override { note("up"); }
    void note(const char* what) { calls->push_back(gameObject().name() + ":" + what); }
};

// The main camera at the origin looking along +Z over a 1920×1080 screen, a box straight ahead
// with a smaller box in front of its upper half, and a canvas whose units are pixels.
struct Scene {
    static constexpr Vec2 kCentre{960, 540};
    World world;
    std::shared_ptr<Lines> calls = std::make_shared<Lines>();
    Input& input = world->service<Input>();
    GameObject& canvas = world.object("Canvas");

    Scene() {
        world->service<Screen>().setSize(1920, 1080);
        canvas.addComponent<Canvas>();
        GameObject& cam = world.object("Main Camera");
        cam.setTag(Camera::kMainTag);
        cam.addComponent<Camera>();
        box("Back", {0, 0, 10}, {4, 4, 1});
        box("Front", {0, 1.5f, 5}, {1, 1, 1});
        world.frames(3);  // the ray cast sees colliders from the first physics step on
    }
    GameObject& box(const std::string& name, Vec3 at, Vec3 size) {
        GameObject& o = world.object(name);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().size = size;
        o.addComponent<TapLog>(calls);
        return o;
    }
    // A widget of `size` pixels centred on a screen point (canvas y runs up).
    Image& widget(const std::string& name, Vec2 screenCentre, Vec2 size) {
        GameObject& o = world.object(name, &canvas);
        auto& r = o.addComponent<RectTransform>();
        r.anchorMin = r.anchorMax = Vec2(0);
        r.anchoredPosition = {screenCentre.x, 1080 - screenCentre.y};
        r.sizeDelta = size;
        return o.addComponent<Image>();
    }
    Lines tap(Vec2 at) {
        calls->clear();
        input.tap(at);
        world.frames(3);
        return *calls;
    }
};

TEST(SceneTap, TheUiGetsThePointerFirstAndTheNearestColliderGetsTheTap) {
    Scene s;
    EXPECT_EQ(s.tap(Scene::kCentre), (Lines{"Back:down", "Back:up", "Back:tap"}));
    const Vec2 front =
        Vec2(s.world->findByName("Main Camera")->getComponent<Camera>()->worldToScreenPoint({0, 1.5f, 5}));
    EXPECT_EQ(s.tap(front), (Lines{"Front:down", "Front:up", "Front:tap"}));
    EXPECT_EQ(s.tap({10, 10}), Lines{}) << "nothing there";

    // A button over the back box takes the tap; the collider behind it gets nothing.
    Image& face = s.widget("Button", Scene::kCentre, {200, 100});
    int clicks = 0;
    face.gameObject().addComponent<Button>().onClick.listen([&] { ++clicks; });
    EXPECT_EQ(s.tap(Scene::kCentre), Lines{});
    EXPECT_EQ(clicks, 1);

    // A widget that lets the pointer through does not stop it.
    face.raycastTarget = false;
    EXPECT_EQ(s.tap(Scene::kCentre), (Lines{"Back:down", "Back:up", "Back:tap"}));
    EXPECT_EQ(clicks, 1);

    // A panel that appears over the box during the press keeps the release from being a tap.
    face.raycastTarget = true;
    face.gameObject().setActive(false);
    s.calls->clear();
    s.input.press(Scene::kCentre);
    s.world.frames(1);
    face.gameObject().setActive(true);
    s.input.release();
    s.world.frames(2);
    EXPECT_EQ(*s.calls, (Lines{"Back:down", "Back:up"}));
}

}  // namespace
}  // namespace cardgame::testing
