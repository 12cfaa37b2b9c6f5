#include "platform/tween/TweenEngine.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/World.h"

namespace cardgame::testing {
namespace {

// A widget-like component whose properties are reached only through getters and setters.
class Gauge : public Component {
  public:
    float fillAmount() const { return fill_; }
    // Stores the value as given, without clamping, so a test reads back just what the tween wrote.
    void setFillAmount(float v) { fill_ = v; }
    Vec2 anchoredPosition() const { return anchor_; }
    void setAnchoredPosition(const Vec2& v) { anchor_ = v; }

  private:
    float fill_ = 0;
    Vec2 anchor_{0};
};

// Compares axis by axis, so a failure tells which coordinate is off.
void expectNear(const Vec3& a, const Vec3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

class TweenEngineTest : public ::testing::Test {
  protected:
    World world;  // 1/60 s frames
    // Initialised from world, so it must stay declared after it.
    TweenEngine& tweens = world->service<TweenEngine>();
    std::vector<std::string> log;

    // Builds a callback that logs entries like "moved@90". The frame number is read when the
    // callback runs, not when it is made. The label is copied, but the fixture is captured by
    // pointer, so the callback must not outlive it.
    std::function<void()> note(std::string what) {
        return [this, what] { log.push_back(what + "@" + std::to_string(world->clock().frameCount())); };
    }
};

TEST_F(TweenEngineTest, StartValueIsReadWhenTheDelayEnds) {
    GameObject& coin = world.object("Coin");
    Gauge& gauge = coin.addComponent<Gauge>();
    tweens.moveTo(coin, {10, 0, 0}, 1).setEase(Ease::Linear).setDelay(0.5f).onComplete(note("moved"));
    // The same tween made from its definition.
    GameObject& token = world.object("Token");
    tweens.start({.target = token, .to = {10, 0, 0}, .duration = 1, .delay = 0.5f, .ease = Ease::Linear});
    tweens
        .tweenVec2(Ref<Gauge>(gauge), &Gauge::anchoredPosition, &Gauge::setAnchoredPosition, Vec2(10, 20), 1)
        .setEase(Ease::Linear)
        .setDelay(0.5f);

    world.run(0.25);
    // Put back to rest during the delay: the tween starts from there.
    coin.transform().setPosition({4, 0, 0});
    token.transform().setPosition({4, 0, 0});
    gauge.setAnchoredPosition({-10, 0});
    world.run(0.25);
    expectNear(coin.transform().position(), {4, 0, 0});
    expectNear(token.transform().position(), {4, 0, 0});
    world.run(0.5);
    expectNear(coin.transform().position(), {7, 0, 0});
    expectNear(token.transform().position(), {7, 0, 0});
    EXPECT_NEAR(gauge.anchoredPosition().x, 0, 1e-4f);
    EXPECT_NEAR(gauge.anchoredPosition().y, 10, 1e-4f);
    world.run(0.5);
    EXPECT_EQ(coin.transform().position(), Vec3(10, 0, 0));
    EXPECT_EQ(gauge.anchoredPosition(), Vec2(10, 20));
    EXPECT_EQ(log, (std::vector<std::string>{"moved@90"}));
    EXPECT_EQ(tweens.activeCount(), 0);
}

TEST_F(TweenEngineTest, CompletionsRunInTheOrderTweensFinish) {
    GameObject& a = world.object("A");
    GameObject& b = world.object("B");
    tweens.moveTo(a, {1, 0, 0}, 0.5f).onComplete(note("long"));
    // Ends on frame 12, as 0.2 s is 12 frames. The tween it makes there has no duration but waits
    // for the next step, hence chained@13.
    tweens.moveTo(b, {1, 0, 0}, 0.2f).onComplete([&] {
        note("short")();
        // Made during the tween step: its first frame is the next one, even with no duration.
        tweens.scaleTo(b, Vec3(2), 0).onComplete(note("chained"));
    });
    // Ends on the same frame as the tween on B, so the order in which the two were made decides:
    // this one is logged second. The tween labelled long was made before both and still comes
    // after them, because finishing time counts first.
    tweens.scaleTo(a, Vec3(3), 0.2f).onComplete(note("short, made later"));
    tweens.moveLocalTo(b, {0, 1, 0}, 0).onComplete(note("instant"));

    world.run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"instant@1", "short@12", "short, made later@12", "chained@13",
                                             "long@30"}));
    EXPECT_EQ(b.transform().localScale(), Vec3(2));
}

TEST_F(TweenEngineTest, ZeroDurationJumpsToTheEndOnItsFirstFrame) {
    struct Case {
        // A delay of 0.1 s is 6 frames, and the jump happens on the sixth, the frame in which the
        // delay runs out, not on the one after it.
        float delay;
        int frame;
    };
    for (const Case c : {Case{0, 1}, Case{0.1f, 6}}) {
        GameObject& o = world.object();
        tweens.moveLocalTo(o, {3, 0, 0}, 0).setDelay(c.delay).onComplete(note("done"));
        EXPECT_EQ(o.transform().localPosition(), Vec3(0)) << "nothing moves before the first frame";
        // Number of the next frame to run. The world is shared by both cases, so the second starts
        // after 10 frames: first is 11 and the entry is done@16.
        const uint64_t first = world->clock().frameCount() + 1;
        world.frames(10);
        EXPECT_EQ(o.transform().localPosition(), Vec3(3, 0, 0));
        EXPECT_EQ(log, (std::vector<std::string>{"done@" + std::to_string(first + c.frame - 1)}));
        log.clear();
    }
}

TEST_F(TweenEngineTest, TweensDieSilentlyWithTheirTarget) {
    struct Case {
        const char* name;
        std::function<void(Runtime&, GameObject& parent, GameObject& object, Gauge& gauge)> destroy;
    };
    const Case cases[] = {
        {"destroy at the end of the frame",
         [](Runtime& rt, GameObject&, GameObject& o, Gauge&) { rt.destroy(o); }},
        {"destroy now", [](Runtime& rt, GameObject&, GameObject& o, Gauge&) { rt.destroyNow(o); }},
        {"destroy the parent", [](Runtime& rt, GameObject& p, GameObject&, Gauge&) { rt.destroy(p); }},
        {"destroy the owning component",
         [](Runtime& rt, GameObject&, GameObject&, Gauge& g) { rt.destroy(Ref<Component>(g)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.object("Parent");
        // When the parent is the thing destroyed, it is gone before the clean-up at the end of the
        // loop, where a plain reference would dangle.
        const Ref<GameObject> parentRef(parent);
        GameObject& object = world.object("Object", &parent);
        Gauge& gauge = object.addComponent<Gauge>();
        tweens.tweenFloat(Ref<Gauge>(gauge), &Gauge::fillAmount, &Gauge::setFillAmount, 1, 0.5f)
            .onComplete(note("fill"));
        // The move belongs to the object, which outlives its component in that last case; it would
        // finish and log an entry. The std::string makes this a comparison of text, not of
        // pointers.
        if (c.name != std::string("destroy the owning component"))
            tweens.moveLocalTo(object, {5, 0, 0}, 0.5f).onComplete(note("move"));
        // Stops 0.2 s into tweens of 0.5 s, so they are under way when the target goes. The full
        // second run afterwards is more than they would have needed to complete.
        world.run(0.2);
        c.destroy(world.runtime(), parent, object, gauge);
        world.run(1);
        // The message is built only when the check fails, so front() is not called on an empty
        // log.
        EXPECT_TRUE(log.empty()) << log.front();
        EXPECT_EQ(tweens.activeCount(), 0);
        world->destroyNow(parentRef);
        log.clear();
    }
}

TEST_F(TweenEngineTest, KillStopsWithOrWithoutCompleting) {
    GameObject& o = world.object();
    Gauge& gauge = o.addComponent<Gauge>();
    Tween move = tweens.moveTo(o, {8, 0, 0}, 1).setEase(Ease::Linear).onComplete(note("move"));
    Tween fill = tweens.tweenFloat(Ref<Gauge>(gauge), &Gauge::fillAmount, &Gauge::setFillAmount, 1, 1)
                     .setDelay(2)
                     .onComplete(note("fill"));
    world.run(0.25);
    // After a quarter of the way to 8 the object stands at 2. A plain kill leaves it there and
    // does not run the completion, so the log has no "move" entry.
    move.kill();
    EXPECT_FALSE(move.active());
    // Killed while still waiting out its delay: it starts and ends at once.
    fill.kill(true);
    EXPECT_EQ(gauge.fillAmount(), 1.0f);
    world.run(1);
    expectNear(o.transform().position(), {2, 0, 0});
    // The completion ran inside kill(true), between frames, and carries the number of the last
    // frame run: 0.25 s is 15 frames.
    EXPECT_EQ(log, (std::vector<std::string>{"fill@15"}));

    // All of an object's tweens: its transform's and its components'.
    log.clear();
    tweens.moveTo(o, {0, 0, 0}, 1).onComplete(note("back"));
    tweens.tweenFloat(Ref<Gauge>(gauge), &Gauge::fillAmount, &Gauge::setFillAmount, 0, 1)
        .onComplete(note("empty"));
    GameObject& other = world.object("Other");
    tweens.scaleTo(other, Vec3(2), 0.5f).onComplete(note("other"));
    // Counts the tweens it ended: the move and the gauge's, but not the one on the other object,
    // which goes on and ends 30 frames later, at 105. Completing puts both values on their ends at
    // once, at frame 75, without another frame being run.
    EXPECT_EQ(tweens.killTweensOf(o, true), 2);
    EXPECT_EQ(o.transform().position(), Vec3(0));
    EXPECT_EQ(gauge.fillAmount(), 0.0f);
    EXPECT_EQ(tweens.killTweensOf(o), 0);
    world.run(1);
    EXPECT_EQ(log, (std::vector<std::string>{"back@75", "empty@75", "other@105"}));
}

TEST_F(TweenEngineTest, TimeScaleZeroFreezesOnlyGameTimeTweens) {
    GameObject& game = world.object("Game");
    GameObject& real = world.object("Real");
    tweens.moveTo(game, {1, 0, 0}, 1).setEase(Ease::Linear);
    tweens.start({.target = real,
                  .property = TweenProperty::PositionX,
                  .to = {1, 0, 0},
                  .duration = 1,
                  .ease = Ease::Linear,
                  .ignoreTimeScale = true});
    // The scale changes game time, while run still advances by unscaled time. At scale 0 the game
    // tween stays at 0 and the real one covers 0.5; then 0.25 s at scale 2 gives the game tween
    // 0.5 and brings the real one to 0.75.
    world->clock().setTimeScale(0);
    world.run(0.5);
    EXPECT_EQ(game.transform().position().x, 0.0f);
    EXPECT_NEAR(real.transform().position().x, 0.5f, 1e-4f);
    world->clock().setTimeScale(2);
    world.run(0.25);
    EXPECT_NEAR(game.transform().position().x, 0.5f, 1e-4f);
    EXPECT_NEAR(real.transform().position().x, 0.75f, 1e-4f);
}

TEST_F(TweenEngineTest, RotationsTakeTheShortestWay) {
    struct Case {
        const char* name;
        TweenProperty property;
        Vec3 from, to;
        // Empty for the turn about two axes, where just the distance from both ends is checked.
        std::optional<Vec3> halfway;
    };
    const Case cases[] = {
        {"local, up through 0", TweenProperty::LocalRotation, {0, 350, 0}, {0, 10, 0}, Vec3(0, 0, 0)},
        {"world, down through 0", TweenProperty::Rotation, {0, 10, 0}, {0, 350, 0}, Vec3(0, 0, 0)},
        {"world, a quarter back", TweenProperty::Rotation, {0, 0, 0}, {0, 270, 0}, Vec3(0, 315, 0)},
        {"local, about two axes", TweenProperty::LocalRotation, {0, 0, 340}, {20, 0, 0}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Under a turned parent, so world and local rotations differ.
        GameObject& parent = world.object("Parent");
        parent.transform().setEulerAngles({0, 30, 0});
        GameObject& o = world.object("Turning", &parent);
        const bool worldSpace = c.property == TweenProperty::Rotation;
        // Reads the rotation in the space the tween works in. The other space is off by the
        // parent's 30 degree turn.
        auto current = [&] { return worldSpace ? o.transform().rotation() : o.transform().localRotation(); };
        if (worldSpace) {
            o.transform().setEulerAngles(c.from);
        } else {
            o.transform().setLocalEulerAngles(c.from);
        }
        const Quat from = math::fromEuler(c.from);
        const Quat to = math::fromEuler(c.to);
        // From 350 to 10 the ends are 20 degrees apart. The long way round would pass 180, which
        // is 170 from either end and far over this limit.
        const float total = math::angleBetween(from, to);
        tweens.start({.target = o, .property = c.property, .to = c.to, .duration = 1, .ease = Ease::Linear});
        for (int frame = 1; frame <= 60; ++frame) {
            world.frames(1);
            // Never further from either end than the two ends are from each other.
            EXPECT_LE(math::angleBetween(current(), from), total + 1e-2f);
            EXPECT_LE(math::angleBetween(current(), to), total + 1e-2f);
            // Frame 30 of 60 is the middle of a linear turn. From 0 to 270 the short way is 90
            // degrees backwards, so the middle is -45, that is 315, and not 135.
            if (frame == 30 && c.halfway) {
                EXPECT_LT(math::angleBetween(current(), math::fromEuler(*c.halfway)), 1e-2f);
            }
        }
        EXPECT_LT(math::angleBetween(current(), to), 1e-3f);
        world->destroyNow(parent);
    }
}

TEST_F(TweenEngineTest, WorldMovesEndOnTheirWorldValueUnderAnyParent) {
    struct Case {
        const char* name;
        std::function<Tween(TweenEngine&, GameObject&)> start;
        Vec3 end;  // world position, from (1, 2, 3)
    };
    const Case cases[] = {
        {"position",
         [](TweenEngine& t, GameObject& o) {
             return t.moveTo(o, {4, 5, 6}, 0.5f);
         },
         {4, 5, 6}},
        {"world y only", [](TweenEngine& t, GameObject& o) { return t.moveYTo(o, -1, 0.5f); }, {1, -1, 3}},
        {"world z only", [](TweenEngine& t, GameObject& o) { return t.moveZTo(o, 9, 0.5f); }, {1, 2, 9}},
    };
    for (const Case& c : cases) {
        for (bool parented : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (parented ? " under a parent" : " at the root"));
            GameObject& parent = world.object("Parent");
            // Offset, turned and scaled, so local and world coordinates differ on every axis;
            // writing the target value as a local position would end somewhere else.
            parent.transform().setPosition({10, 0, 0});
            parent.transform().setEulerAngles({0, 90, 0});
            parent.transform().setLocalScale(Vec3(2));
            GameObject& o = world.object("Mover", parented ? &parent : nullptr);
            o.transform().setPosition({1, 2, 3});
            c.start(tweens, o);
            world.run(0.25);
            EXPECT_GT(glm::length(o.transform().position() - Vec3(1, 2, 3)), 0.1f) << "it is on its way";
            world.run(0.5);
            expectNear(o.transform().position(), c.end);
            // Goes before the parent: at the root it is not a child and needs its own call, and
            // under the parent it would already be gone once the parent is destroyed.
            world->destroyNow(o);
            world->destroyNow(parent);
        }
    }
}

TEST_F(TweenEngineTest, CoordinateTweensLeaveTheOtherCoordinatesAlone) {
    GameObject& player = world.object("Player");
    player.transform().setLocalPosition({1, 2, 3});
    tweens.moveLocalYTo(player, 1.1f, 0.5f);
    world.run(0.25);
    // Changes x and z in mid-flight but passes the current y back. A tween that wrote the whole
    // position would return to x = 1 and z = 3.
    player.transform().setLocalPosition({7, player.transform().localPosition().y, -3});
    world.run(0.5);
    EXPECT_EQ(player.transform().localPosition(), Vec3(7, 1.1f, -3));
}

TEST_F(TweenEngineTest, SnappingRoundsHalfToEven) {
    GameObject& o = world.object();
    tweens.moveTo(o, {5, 7, -5}, 1).setEase(Ease::Linear).setSnapping();
    world.run(0.5);  // exactly (2.5, 3.5, -2.5) before rounding
    // Each half goes to the even neighbour: 2.5 to 2, 3.5 to 4 and -2.5 to -2. Rounding halves
    // away from zero would give 3, 4 and -3.
    EXPECT_EQ(o.transform().position(), Vec3(2, 4, -2));
    world.run(0.3);  // (4, 5.6, -4)
    EXPECT_EQ(o.transform().position(), Vec3(4, 6, -4));
}

TEST_F(TweenEngineTest, FlashEndsWhereItsCountSays) {
    struct Case {
        const char* name;
        std::function<void(Tween)> shape;
        float endAngle;
    };
    const Case cases[] = {
        // The default flash count is the back overshoot: it ends about 30% of the way.
        {"default", [](Tween t) { t.setEase(Ease::Flash); }, 100 * (1 - 0.29842f)},
        {"two flashes end back at the start", [](Tween t) { t.setFlash(2); }, 100},
        {"three end at the end", [](Tween t) { t.setFlash(3); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& coin = world.object("Coin");
        coin.transform().setLocalEulerAngles({0, 0, 100});
        Tween t = tweens.rotateLocalTo(coin, {0, 0, 0}, 0.5f).onComplete(note("done"));
        // The handle is passed by value, yet setting the ease on the copy shapes the tween made
        // above.
        c.shape(t);
        const uint64_t end = world->clock().frameCount() + 30;
        world.run(1);
        EXPECT_EQ(log, (std::vector<std::string>{"done@" + std::to_string(end)}));
        // The turn goes from 100 to 0, so the end angle is 100 * (1 - final ease value): about
        // 70.2 for the default, 100 for two flashes and 0 for three. Half a second has passed
        // since completion, so the angle must also have stayed put.
        EXPECT_LT(math::angleBetween(coin.transform().localRotation(), math::fromEuler({0, 0, c.endAngle})),
                  1e-2f);
        log.clear();
    }
}

TEST_F(TweenEngineTest, DefaultEaseIsOutQuad) {
    GameObject& o = world.object();
    tweens.moveTo(o, {4, 0, 0}, 1);
    world.run(0.5);
    // The quadratic ease-out at half time is 1 - 0.5 * 0.5 = 0.75, which puts the object at 3 of
    // 4.
    EXPECT_NEAR(o.transform().position().x, 4 * 0.75f, 1e-4f);
}

// A running move keeps the settings changed on it: they hold from the next frame.
TEST_F(TweenEngineTest, SettingsChangedOnARunningMoveHoldFromTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Tween)> change;
        float x;  // after 0.5 s of a 1 s move from 0 to 5
    };
    const Case cases[] = {
        {"ease", [](Tween t) { t.setEase(Ease::Linear); }, 2.5f},
        {"snapping", [](Tween t) { t.setSnapping(); }, 4},
        {"eased another way and back", [](Tween t) { t.setEase(Ease::Linear).setEase(Ease::OutQuad); },
         5 * 0.75f},
        {"real time, game time stopped",
         [this](Tween t) {
             t.setIgnoreTimeScale();
             world->clock().setTimeScale(0);
         },
         5 * 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& o = world.object();
        Tween move = tweens.moveTo(o, {5, 0, 0}, 1);
        world.run(0.25);
        c.change(move);
        world.run(0.25);
        EXPECT_NEAR(o.transform().position().x, c.x, 1e-3f);
        world->clock().setTimeScale(1);
        move.kill();
    }
}

// A running move holds while game time stops, goes on from where it was, and still ends once.
TEST_F(TweenEngineTest, ARunningMoveHoldsWhileGameTimeStops) {
    GameObject& o = world.object();
    tweens.moveTo(o, {4, 0, 0}, 1).onComplete(note("done"));
    world.run(0.5);
    const float halfway = o.transform().position().x;
    EXPECT_NEAR(halfway, 4 * 0.75f, 1e-3f);
    world->clock().setTimeScale(0);
    world.run(0.5);
    EXPECT_EQ(o.transform().position().x, halfway);
    world->clock().setTimeScale(1);
    world.run(0.25);
    EXPECT_NEAR(o.transform().position().x, 4 * (1 - 0.25f * 0.25f), 1e-3f);
    world.run(0.3);
    EXPECT_EQ(o.transform().position(), Vec3(4, 0, 0));
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(tweens.activeCount(), 0);
}

}  // namespace
}  // namespace cardgame::testing
