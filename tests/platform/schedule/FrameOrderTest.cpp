#include <gtest/gtest.h>

#include "platform/scene/Frame.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

using Lines = std::vector<std::string>;

RuntimeOptions oneFixedStepPerFrame() {
    RuntimeOptions options;
    options.frameDelta = 0.02;
    return options;
}

TEST(FrameOrder, OneFrameRunsItsStepsInOrder) {
    World world(oneFixedStepPerFrame());
    auto calls = std::make_shared<Lines>();
    for (auto [phase, name] : {std::pair{FramePhase::Input, "input"},
                               {FramePhase::PhysicsStep, "physics"},
                               {FramePhase::AfterUpdate, "afterUpdate"},
                               {FramePhase::Tweens, "tweens"},
                               {FramePhase::EndOfFrame, "endOfFrame"}})
        world->hooks().add(phase, [calls, name = std::string(name)] { calls->push_back(name); });
    GameObject& object = world.object();
    Recorder& r = object.addComponent<Recorder>("r", calls);
    r.invoke("Ping", 0);
    world->post([calls] { calls->push_back("posted"); });
    world->destroy(Ref<GameObject>(object));
    calls->clear();

    world.frames(1);
    // The component starts this frame, so it has no fixed step yet; everything else runs in order.
    EXPECT_EQ(*calls, (Lines{"input", "physics", "r:start", "r:update", "afterUpdate", "r:Ping", "tweens",
                             "r:lateUpdate", "posted", "r:onDisable", "r:onDestroy", "endOfFrame"}));
}

TEST(FrameOrder, FixedStepsFollowGameTime) {
    World world;  // 1/60 s frames
    int steps = 0;
    world->hooks().add(FramePhase::PhysicsStep, [&] { ++steps; });
    world.run(1);
    EXPECT_EQ(steps, 50);
    world->clock().setTimeScale(0);
    world.run(1);
    EXPECT_EQ(steps, 50);
    world->clock().setTimeScale(1);
    // A stalled frame is clamped and capped rather than turning into hundreds of steps.
    world->frame(5.0);
    EXPECT_LE(steps, 50 + Frame::kMaxFixedSteps);
}

TEST(FrameOrder, StartedComponentGetsFixedUpdateBeforeUpdate) {
    World world(oneFixedStepPerFrame());
    auto calls = std::make_shared<Lines>();
    world.object().addComponent<Recorder>("r", calls);
    world.frames(1);
    calls->clear();
    world.frames(1);
    EXPECT_EQ(*calls, (Lines{"r:fixedUpdate", "r:update", "r:lateUpdate"}));
}

}  // namespace
}  // namespace cardgame::testing
