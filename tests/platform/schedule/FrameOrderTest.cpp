#include <gtest/gtest.h>

#include <functional>

#include "platform/anim/Animation.h"
#include "platform/anim/Animator.h"
#include "platform/nav/NavAgent.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/Frame.h"
#include "support/World.h"

namespace cardgame::testing {
namespace {

using Lines = std::vector<std::string>;

RuntimeOptions oneFixedStepPerFrame() {
    RuntimeOptions options;
    // The test below gets 50 physics steps from one game second, so a step is 0.02 s and a frame
    // of that length carries one.
    options.frameDelta = 0.02;
    return options;
}

TEST(FrameOrder, OneFrameRunsItsStepsAndSlotsInOrder) {
    World world(oneFixedStepPerFrame());
    auto calls = std::make_shared<Lines>();
    // Plugged last slot first: the frame's order is not the order of plugging.
    for (size_t i = kFrameSlotCount; i-- > 0;) {
        const auto slot = static_cast<FrameSlot>(i);
        world->hooks().plug(slot,
                            [calls, name = std::string(frameSlotName(slot))] { calls->push_back(name); });
    }
    GameObject& object = world.object();
    Recorder& r = object.addComponent<Recorder>("r", calls);
    r.invoke("Ping", 0);
    world->post([calls] { calls->push_back("posted"); });
    world->destroy(Ref<GameObject>(object));
    calls->clear();

    world.frames(1);
    // The component starts this frame, so it has no fixed step yet; everything else runs in order.
    EXPECT_EQ(*calls, (Lines{"Input", "Physics3D", "Physics2D", "r:start", "r:update", "Navigation",
                             "Animation", "HttpSettle", "r:Ping", "Tweens", "r:lateUpdate", "posted",
                             "r:onDisable", "r:onDestroy", "SettingsCommit"}));
    EXPECT_THROW(world->hooks().plug(FrameSlot::Animation, [] {}), std::logic_error);
}

TEST(FrameOrder, FixedStepsFollowGameTime) {
    World world;  // 1/60 s frames
    int steps = 0;
    world->hooks().plug(FrameSlot::Physics3D, [&] { ++steps; });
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
    // Uses up the start, which comes too late in its frame for a fixed step.
    world.frames(1);
    calls->clear();
    world.frames(1);
    EXPECT_EQ(*calls, (Lines{"r:fixedUpdate", "r:update", "r:lateUpdate"}));
}

// A walker whose animator holds it turned 45 degrees while the crowd turns it toward where it walks
// (+x, 90 degrees). The animators pose after the crowd moves, so the pose is what stands at the end
// of every frame, whichever of the two services the run happened to use first.
TEST(FrameOrder, AnimatorsPoseAfterTheCrowdWhicheverWasUsedFirst) {
    for (const bool animationFirst : {false, true}) {
        SCOPED_TRACE(animationFirst ? "animation used first" : "navigation used first");
        World world;
        if (animationFirst) world->service<Animation>();
        world->service<Navigation>();
        world->service<Animation>();

        Ref<NavAgent> agent;
        world->sceneList().add(0, "Walk", [&](Runtime& rt) {
            GameObject& floor = rt.createObject("Floor");
            floor.transform().setPosition({0, -0.1f, 0});
            floor.transform().setLocalScale({10, 0.2f, 10});
            floor.addComponent<NavSurface>();
            GameObject& walker = rt.createObject("Walker");
            walker.transform().setPosition({-3, 0, 0});
            AnimatorDefinition turned;
            turned.states = {{.name = "Turned",
                              .tracks = {{.property = AnimProperty::LocalEulerAngles,
                                          .keys = {{0, {0, 45, 0}}, {1, {0, 45, 0}}}}}}};
            walker.addComponent<Animator>(std::move(turned));
            agent = walker.addComponent<NavAgent>();
        });
        world->loadSceneNow(0);
        agent->setDestination({3, 0, 0});

        for (int frame = 0; frame < 30; ++frame) {
            world.frames(1);
            ASSERT_NEAR(agent->transform().eulerAngles().y, 45.0f, 1e-3f) << "frame " << frame;
        }
        EXPECT_GT(agent->transform().position().x, -2.5f) << "the agent walked";
    }
}

// Calls made from a component's update, where a frame is running.
TEST(FrameOrder, AFrameOrAnImmediateSceneLoadIsRefusedInsideAFrame) {
    struct Case {
        const char* call;
        std::function<void(Runtime&)> make;
    };
    const Case cases[] = {
        {"Runtime::frame", [](Runtime& rt) { rt.frame(); }},
        {"Runtime::loadSceneNow", [](Runtime& rt) { rt.loadSceneNow(0); }},
    };
    struct Caller : Component {
        std::function<void(Runtime&)> call;
        explicit Caller(std::function<void(Runtime&)> c) : call(std::move(c)) {}
        void update() override {
            if (call) std::exchange(call, {})(runtime());
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.call);
        World world;
        world->sceneList().add(0, "Empty", [](Runtime&) {});
        world.object().addComponent<Caller>(c.make);
        try {
            world.frames(1);
            ADD_FAILURE() << "no error";
        } catch (const std::logic_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.call), std::string::npos) << e.what();
        }
        EXPECT_FALSE(world->inFrame());
        world.frames(1);  // the refused call leaves the run able to go on
        EXPECT_EQ(world->sceneIndex(), -1);
    }
}

TEST(FrameOrder, ARunTooLongToCountInFramesIsRefusedRatherThanWrapped) {
    World world;
    for (const double seconds : {35791395.0, 1e300, -1.0})
        EXPECT_THROW(world->runFor(seconds), std::invalid_argument) << seconds;
    world->runFor(0.5);
    EXPECT_EQ(world->clock().frameCount(), 30u);
}

}  // namespace
}  // namespace cardgame::testing
