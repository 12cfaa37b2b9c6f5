#include "core/AnimateCash.h"

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

// Frames of 10 ms, so the 0.07 s spacing falls on whole frames.
RuntimeOptions fineFrames() {
    RuntimeOptions options;
    // At 10 ms a frame the spacing is exactly 7 frames.
    options.frameDelta = 0.01;
    return options;
}

// The icons and counters are children of the canvas, not of the layer, so copies() does not count
// the original icons although the copies share their names.
struct FlyIn {
    World world{fineFrames()};
    AnimateCash* fly = nullptr;
    Ref<RectTransform> cashTarget, energyTarget;

    FlyIn() {
        GameObject& canvas = world.object("Canvas");
        canvas.addComponent<Canvas>();
        canvas.addComponent<RectTransform>();
        auto rect = [&](const char* name, Vec2 at) {
            RectTransform& r = world.object(name, &canvas).addComponent<RectTransform>();
            r.anchoredPosition = at;
            return Ref<RectTransform>(r);
        };
        GameObject& layer = world.object("Layer", &canvas);
        layer.addComponent<RectTransform>();
        fly = &layer.addComponent<AnimateCash>();
        fly->CashOb = rect("CashIcon", {-900, 480});
        fly->EnergyOb = rect("EnergyIcon", {-900, 390});
        cashTarget = rect("CashTxt", {-740, 480});
        energyTarget = rect("energyTxt", {-740, 390});
        fly->TargetPos = cashTarget;
        fly->TargetEnergy = energyTarget;
    }
    int copies(const char* name) {
        int n = 0;
        for (GameObject* child : fly->gameObject().transform().children()) n += child->name() == name;
        return n;
    }
};

TEST(AnimateCash, TwentyCopiesSpacedInRealTimeGoneOnArrival) {
    FlyIn f;
    f.world.frames(1);
    f.fly->ShowCash();
    EXPECT_EQ(f.copies("CashIcon"), 1) << "the first copy leaves at once";
    f.world->clock().setTimeScale(0.5);  // the spacing is real time; the travel is game time
    f.world.run(0.7);
    // Ten more copies follow the first in 0.7 s. Spacing in game time would give only five more,
    // as the clock runs at half speed.
    EXPECT_EQ(f.copies("CashIcon"), 11);
    f.world->clock().setTimeScale(1);
    f.world.run(0.65);  // all 20 launched 19 × 0.07 s after the first
    EXPECT_GT(f.copies("CashIcon"), 0);
    // This is 1.8 s after the start and 0.47 s after the last copy left at 1.33 s.
    f.world.run(0.45);
    EXPECT_EQ(f.copies("CashIcon"), 0);
}

TEST(AnimateCash, AFlyInMakesExactlyTwentyCopies) {
    FlyIn f;
    f.world.frames(1);
    f.world->clock().setTimeScale(0);  // no copy arrives, so every one made is still there
    f.fly->ShowCash();
    f.world.run(1.32);
    EXPECT_EQ(f.copies("CashIcon"), 19);
    f.world.run(1);
    EXPECT_EQ(f.copies("CashIcon"), 20);
}

TEST(AnimateCash, CopiesFlyToTheCounterAsItWasWhenTheyLeft) {
    FlyIn f;
    f.world.frames(1);
    f.fly->ShowCash();
    f.fly->ShowEnergy();  // both streams run side by side
    EXPECT_EQ(f.copies("CashIcon"), 1);
    EXPECT_EQ(f.copies("EnergyIcon"), 1);
    // ShowCash ran first, so the front child is a cash copy. The plain pointer is used only while
    // that copy is still flying.
    GameObject* first = f.fly->gameObject().transform().children().front();
    f.world.run(0.2);
    f.cashTarget->anchoredPosition = {500, 0};  // later copies go here
    f.world.run(0.15);
    // The old target is at x = -740 and the new one at 500, so -600 separates them.
    EXPECT_LT(first->getComponent<RectTransform>()->anchoredPosition.x, -600) << "the first copy kept its destination";
    GameObject* latest = f.fly->gameObject().transform().children().back();
    // Both streams add to the same layer, so the last child may be an energy copy; the one before
    // it is then the cash copy.
    if (latest->name() != "CashIcon") latest = f.fly->gameObject().transform().children().end()[-2];
    EXPECT_GT(latest->getComponent<RectTransform>()->anchoredPosition.x, 0) << "a later copy heads for the new place";
    f.world.run(2.5);
    EXPECT_EQ(f.copies("CashIcon") + f.copies("EnergyIcon"), 0);
}

}  // namespace
}  // namespace cardgame::testing
