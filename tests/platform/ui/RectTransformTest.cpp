#include <gtest/gtest.h>

#include "UiFixture.h"

namespace cardgame::testing {
namespace {

void expectRect(const UiRect& r, Vec2 min, Vec2 max, const std::string& what) {
    SCOPED_TRACE(what);
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// One layout of a HUD, laid out on landscape screens of two sizes and on a portrait one.
struct Hud : UiFixture {
    RectTransform& centred;  // a 200×100 box at the centre
    RectTransform& corner;   // pinned to the top-right corner by its own top-right, 20 and 10 in
    RectTransform& bar;      // across the bottom, 50 in from each side, 120 high
    RectTransform& icon;     // in the bar, at its left middle, 10 in, at twice its size
    RectTransform& turned;   // the centred box turned a quarter

    static RectTransform& add(GameObject& o, Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot) {
        auto& r = o.addComponent<RectTransform>();
        r.setAnchors(anchorMin, anchorMax);
        r.pivot = pivot;
        return r;
    }

    Hud()
        : centred(add(world.object("Centred", &canvasObject), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f))),
          corner(add(world.object("Corner", &canvasObject), Vec2(1), Vec2(1), Vec2(1))),
          bar(add(world.object("Bar", &canvasObject), {0, 0}, {1, 0}, {0.5f, 0})),
          icon(add(world.object("Icon", &bar.gameObject()), {0, 0.5f}, {0, 0.5f}, {0, 0.5f})),
          turned(add(world.object("Turned", &canvasObject), Vec2(0.5f), Vec2(0.5f), Vec2(0.5f))) {
        canvas.referenceResolution = {1920, 1080};
        canvas.scaleMode = CanvasScaleMode::ScaleWithScreenSize;
        canvas.matchWidthOrHeight = 0.5f;
        centred.sizeDelta = {200, 100};
        corner.anchoredPosition = {-20, -10};
        corner.sizeDelta = {300, 80};
        bar.setOffsets({50, 0}, {-50, 120});
        icon.anchoredPosition = {10, 0};
        icon.sizeDelta = {100, 60};
        icon.transform().setLocalScale({2, 2, 1});
        turned.sizeDelta = {200, 100};
        turned.transform().setLocalEulerAngles({0, 0, 90});
    }
};

TEST(RectTransform, AnchorsAndPivotPlaceWidgetsOnScreensOfEverySize) {
    struct Case {
        int width, height;
        float scale;  // pixels per canvas unit
        Vec2 canvas;  // canvas size in canvas units
    };
    // Matching width and height halfway keeps a portrait screen at scale 1 with a tall canvas.
    const Case cases[] = {
        {1920, 1080, 1, {1920, 1080}}, {960, 540, 0.5f, {1920, 1080}}, {1080, 1920, 1, {1080, 1920}}};
    for (const Case& c : cases) {
        Hud hud;
        hud.world->service<Screen>().setSize(c.width, c.height);
        const std::string at = std::to_string(c.width) + "x" + std::to_string(c.height);
        const float s = c.scale, W = c.canvas.x, H = c.canvas.y;
        EXPECT_NEAR(hud.canvas.scaleFor({float(c.width), float(c.height)}), s, 1e-5f) << at;

        expectRect(hud.centred.screenRect(), Vec2(W / 2 - 100, H / 2 - 50) * s,
                   Vec2(W / 2 + 100, H / 2 + 50) * s, "centred " + at);
        expectRect(hud.corner.screenRect(), Vec2(W - 320, 10) * s, Vec2(W - 20, 90) * s, "corner " + at);
        expectRect(hud.bar.screenRect(), Vec2(50, H - 120) * s, Vec2(W - 50, H) * s, "bar " + at);
        expectRect(hud.icon.screenRect(), Vec2(60, H - 120) * s, Vec2(260, H) * s, "icon " + at);
        expectRect(hud.turned.screenRect(), Vec2(W / 2 - 50, H / 2 - 100) * s,
                   Vec2(W / 2 + 50, H / 2 + 100) * s, "turned " + at);

        // Sizes are in canvas units: the stretched bar follows the canvas, the pinned box does not.
        EXPECT_NEAR(hud.bar.size().x, W - 100, 1e-3f) << at;
        EXPECT_NEAR(hud.centred.size().x, 200, 1e-3f) << at;
        // A screen point maps back into the widget's own space, from its pivot.
        const Vec2 local = hud.corner.screenToLocal(Vec2(W - 20, 10) * s);
        EXPECT_NEAR(local.x, 0, 1e-3f) << at;
        EXPECT_NEAR(local.y, 0, 1e-3f) << at;
    }
}

TEST(RectTransform, TurnedWidgetIsHitOnlyWhereItIsDrawn) {
    Hud hud;
    // The unturned box would cover (990, 540); turned a quarter it is 100 wide and 200 tall.
    EXPECT_TRUE(hud.centred.containsScreenPoint({1050, 540}));
    EXPECT_FALSE(hud.turned.containsScreenPoint({1050, 540}));
    EXPECT_TRUE(hud.turned.containsScreenPoint({960, 630}));
}

TEST(RectTransform, OffCanvasWidgetHasNoPlaceOnScreen) {
    World world;
    auto& r = world.object("Loose").addComponent<RectTransform>();
    r.sizeDelta = {50, 40};
    EXPECT_FALSE(r.layout().has_value());
    EXPECT_FALSE(r.containsScreenPoint({0, 0}));
    EXPECT_FLOAT_EQ(r.size().x, 50);
}

}  // namespace
}  // namespace cardgame::testing
