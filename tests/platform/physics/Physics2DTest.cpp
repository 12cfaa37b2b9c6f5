/*
 * Checks the flat colliders: which pairs touch, in what order the trigger calls arrive, and where
 * a collider lies when a canvas layout or a placement function decides it instead of the
 * Transform. The tests place or turn objects, run a frame for a physics step and read the lines
 * that ZoneLog appends to the scene's log. One trigger in a pair is enough for both sides to be
 * called, so no pair here has two.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace cardgame::testing {
namespace {

// Logs the tags of what enters and leaves its object's trigger, as a gauge does.
class ZoneLog : public Component {
  public:
    // Shared with the test, which reads it after the frames have run; several ZoneLogs can append
    // to the same list.
    std::shared_ptr<std::vector<std::string>> lines;
    explicit ZoneLog(std::shared_ptr<std::vector<std::string>> lines) : lines(std::move(lines)) {}
    void onTriggerEnter(Collider& other) override {
        lines->push_back(gameObject().name() + " enter " + other.gameObject().tag());
    }
    void onTriggerExit(Collider& other) override {
        lines->push_back(gameObject().name() + " exit " + other.gameObject().tag());
    }
};

// Degrees count from +X towards +Y, so 90 degrees at radius 100 gives (0, 100).
Vec2 polar(float degrees, float radius) {
    const float r = glm::radians(degrees);
    return {radius * std::cos(r), radius * std::sin(r)};
}

TEST(Physics2D, NeedleSweepingOverDialZonesEntersAndLeavesEachInTurn) {
    PhysicsScene scene;
    GameObject& dial = scene.world.object("Dial");
    dial.transform().setPosition({400, 300, 0});
    const char* tags[] = {"2X", "3X", "4X", "5X"};
    const float angles[] = {150, 110, 70, 30};
    for (int i = 0; i < 4; ++i) {
        GameObject& zone = scene.world.object(std::string("Zone") + tags[i], &dial);
        zone.setTag(tags[i]);
        // Relative to the dial, so the dial's own place at (400, 300) does not matter. The zones
        // are 40 degrees apart and the needle overlaps one only within about 11 degrees of its
        // centre, so it leaves each before reaching the next.
        zone.transform().setLocalPosition(Vec3(polar(angles[i], 100), 0));
        zone.transform().setLocalEulerAngles({0, 0, angles[i] - 90});  // its Y axis points outward
        zone.addComponent<BoxCollider2D>().size = {30, 20};
    }
    // Finds the first zone made, so of the four only Zone2X logs; the others show up through the
    // needle's lines.
    dial.getComponentInChildren<BoxCollider2D>()->gameObject().addComponent<ZoneLog>(scene.log);

    GameObject& needle = scene.world.object("Needle", &dial);
    needle.setTag("Needle");
    auto& bar = needle.addComponent<BoxCollider2D>();
    bar.size = {4, 110};
    // Half of the length 110, so the bar runs from 0 to 110 and covers the zones, which span 90 to
    // 110 from the pivot.
    bar.center = {0, 55, 0};  // from the pivot outward
    bar.isTrigger = true;
    needle.addComponent<ZoneLog>(scene.log);

    // A turn of +a about Z points the needle at 90 + a degrees.
    for (float a = 80; a >= -80; a -= 2) {
        needle.transform().setLocalEulerAngles({0, 0, a});
        scene.world.frames(1);
    }
    // Both objects of a pair hear of it; here the zone, made first, hears first.
    EXPECT_EQ(*scene.log, (std::vector<std::string>{"Zone2X enter Needle", "Needle enter 2X",
                                                    "Zone2X exit Needle", "Needle exit 2X", "Needle enter 3X",
                                                    "Needle exit 3X", "Needle enter 4X", "Needle exit 4X",
                                                    "Needle enter 5X", "Needle exit 5X"}));
}

TEST(Physics2D, ShapesTouchOnlyWhereTheyReallyOverlap) {
    // The close calls in numbers: boxes turned by 45 degrees reach 0.707 along X, so 1.4 apart
    // they still touch (1.414). At (1.2, 1.2) they face each other across 1.70, with only 0.5 +
    // 0.5 to bridge it. The circle at (0.9, 0.9) is 0.57 from the box's corner, more than its
    // radius of 0.5.
    struct Case {
        const char* what;
        bool circleA;
        Vec2 placeA;
        float turnA;
        bool circleB;
        Vec2 placeB;
        float turnB;
        bool bothSolid;
        bool touch;
    };
    // Unit boxes (size 1) and circles of radius 0.5.
    const Case cases[] = {
        {"boxes overlapping", false, {0, 0}, 0, false, {0.9f, 0.5f}, 0, false, true},
        {"boxes turned apart", false, {0, 0}, 45, false, {1.2f, 1.2f}, 45, false, false},  // bounds overlap
        {"boxes turned into each other", false, {0, 0}, 45, false, {1.4f, 0}, 45, false, true},
        {"circle off a box's corner", false, {0, 0}, 0, true, {0.9f, 0.9f}, 0, false, false},  // bounds
                                                                                               // overlap
        {"circle on a box's edge", false, {0, 0}, 0, true, {0.95f, 0.3f}, 0, false, true},
        {"circles just apart", true, {0, 0}, 0, true, {1.01f, 0}, 0, false, false},
        {"circles touching", true, {0, 0}, 0, true, {0.99f, 0}, 0, false, true},
        {"solid boxes overlapping", false, {0, 0}, 0, false, {0.5f, 0}, 0, true, false},
    };
    for (const Case& c : cases) {
        PhysicsScene scene;
        auto add = [&](const char* name, bool circle, Vec2 place, float turn, bool trigger) {
            GameObject& o = scene.world.object(name);
            o.transform().setPosition(Vec3(place, 0));
            o.transform().setEulerAngles({0, 0, turn});
            Collider& collider = circle ? static_cast<Collider&>(o.addComponent<CircleCollider2D>())
                                        : static_cast<Collider&>(o.addComponent<BoxCollider2D>());
            collider.isTrigger = trigger;
            o.addComponent<ZoneLog>(scene.log);
        };
        // B is solid in every case. When A is solid too the overlap is real, but no trigger call
        // comes, so the log stays empty and touch is false.
        add("A", c.circleA, c.placeA, c.turnA, !c.bothSolid);
        add("B", c.circleB, c.placeB, c.turnB, false);
        scene.world.frames(1);
        EXPECT_EQ(!scene.log->empty(), c.touch) << c.what;
    }
}

TEST(Physics2D, CollidersOnWidgetsLieWhereTheLayoutPutsThem) {
    PhysicsScene scene;
    GameObject& gauge = scene.world.object("Gauge");
    auto& canvas = gauge.addComponent<Canvas>();
    canvas.scaleMode = CanvasScaleMode::ConstantPixelSize;
    canvas.scaleFactor = 2;
    GameObject& zone = scene.world.object("Zone", &gauge);
    zone.setTag("5X");
    zone.addComponent<RectTransform>().anchoredPosition = {0, 100};
    // If the collider followed this value it would lie 5000 away, far beyond a needle 110 long,
    // and the enter below would not come.
    zone.transform().setLocalPosition({5000, 0, 0});  // a widget's place is its anchored position
    zone.addComponent<BoxCollider2D>().size = {30, 20};
    GameObject& needle = scene.world.object("Needle", &gauge);
    needle.addComponent<RectTransform>();
    auto& bar = needle.addComponent<BoxCollider2D>();
    bar.size = {4, 110};
    bar.center = {0, 55, 0};
    bar.isTrigger = true;
    needle.addComponent<ZoneLog>(scene.log);

    scene.world.frames(1);
    EXPECT_EQ(*scene.log, std::vector<std::string>{"Needle enter 5X"});
    needle.transform().setLocalEulerAngles({0, 0, 90});  // turned about its pivot, away from the zone
    scene.world.frames(1);
    EXPECT_EQ(scene.log->back(), "Needle exit 5X");
}

TEST(Physics2D, AWidgetLayerCanPlaceItsCollidersItself) {
    PhysicsScene scene;
    GameObject& a = scene.world.object("A");
    a.addComponent<BoxCollider2D>().isTrigger = true;
    a.addComponent<ZoneLog>(scene.log);
    GameObject& b = scene.world.object("B");
    b.setTag("B");
    b.addComponent<BoxCollider2D>();
    scene.world.frames(1);
    EXPECT_EQ(*scene.log, std::vector<std::string>{"A enter B"});

    // The layer puts B elsewhere than its Transform says.
    scene.world->service<Physics2D>().setPlacement([&](const GameObject& o) -> std::optional<Placement2D> {
        // No value leaves an object where its Transform puts it, so A stays at the origin. B goes
        // to x = 5, out of reach for two unit boxes that extend 0.5 each.
        if (&o != &b) return std::nullopt;
        return Placement2D{{5, 0}, {1, 0}, {0, 1}, {1, 1}};
    });
    scene.world.frames(1);
    EXPECT_EQ(scene.log->back(), "A exit B");
}

}  // namespace
}  // namespace cardgame::testing
