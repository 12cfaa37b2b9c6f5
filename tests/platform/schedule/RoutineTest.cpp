#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

class Steps : public Component {
public:
    std::vector<std::string> log;
    bool flag = false;

    // Each wait is followed by its own log line, so the last entry tells which wait the routine
    // has passed. The final step awaits another routine, which logs to the same list.
    Routine waits() {
        log.push_back("begin");
        co_await waitSeconds(0.5);
        log.push_back("game");
        co_await waitRealSeconds(0.5);
        log.push_back("real");
        co_await nextFrame();
        log.push_back("frame");
        co_await waitUntil([this] { return flag; });
        log.push_back("until");
        co_await child();
        log.push_back("after child");
    }
    Routine child() {
        log.push_back("child");
        co_await waitSeconds(0.1);
        log.push_back("child done");
    }
    // Has no end of its own, so it leaves the scheduler only by being stopped.
    Routine forever() {
        while (true) co_await waitSeconds(0.1);
    }
    Routine failing() {
        co_await nextFrame();
        throw std::runtime_error("routine failed");
    }
    double at(const std::string& what) const { return stamps.at(what); }
    std::map<std::string, double> stamps;
};

TEST(Routine, RunsToItsFirstWaitAtOnceThenWaitsEachKind) {
    World world;
    Steps& s = world.object().addComponent<Steps>();
    world.frames(1);
    s.startRoutine(s.waits());
    EXPECT_EQ(s.log, (std::vector<std::string>{"begin"}));

    // 29 frames of 1/60 s make about 0.483 s, still short of the wait; the 30th reaches 0.5 s.
    world.frames(29);  // 0.5 s counts from the frame that started the wait
    EXPECT_EQ(s.log.size(), 1u);
    world.frames(1);
    EXPECT_EQ(s.log.back(), "game");

    world->clock().setTimeScale(0);  // real seconds still pass
    world.frames(30);
    EXPECT_EQ(s.log.back(), "real");
    world->clock().setTimeScale(1);
    world.frames(1);
    EXPECT_EQ(s.log.back(), "frame");
    // The flag is still false, so frames alone must not carry the routine past its condition.
    world.frames(5);
    EXPECT_EQ(s.log.back(), "frame");
    s.flag = true;
    world.frames(1);
    EXPECT_EQ(s.log.back(), "child");  // the child runs inside at once
    // The child's wait ends within this run, and the parent must go on within it too.
    world.run(0.1);
    EXPECT_EQ(s.log.back(), "after child");
    EXPECT_EQ(world->scheduler().routineCount(), 0u);
}

TEST(Routine, AFrameWaitStartedInAnUpdateResumesInTheNextFrame) {
    class Starter : public Component {
      public:
        std::vector<uint64_t> frames;
        void update() override {
            if (frames.empty()) startRoutine(run());
        }
        Routine run() {
            frames.push_back(runtime().clock().frameCount());
            co_await nextFrame();
            frames.push_back(runtime().clock().frameCount());
        }
    };
    World world;
    Starter& s = world.object().addComponent<Starter>();
    world.frames(3);
    ASSERT_EQ(s.frames.size(), 2u);
    EXPECT_EQ(s.frames[1], s.frames[0] + 1) << "the frame's own scheduler step is not the next frame";
}

TEST(Routine, GameWaitsFreezeAtTimeScaleZero) {
    World world;
    Steps& s = world.object().addComponent<Steps>();
    s.startRoutine(s.waits());
    world->clock().setTimeScale(0);
    world.run(2);
    EXPECT_EQ(s.log.size(), 1u);
}

TEST(Routine, StopsOnDeactivationAndOnRequest) {
    World world;
    GameObject& o = world.object();
    Steps& s = o.addComponent<Steps>();
    RoutineHandle h = s.startRoutine(s.forever());
    s.startRoutine(s.forever());
    EXPECT_EQ(world->scheduler().routineCount(), 2u);
    // The handle ends just one of the two routines; the deactivation below has to take the other.
    s.stopRoutine(h);
    EXPECT_FALSE(world->scheduler().isRunning(h));
    o.setActive(false);
    EXPECT_EQ(world->scheduler().routineCount(), 0u);
    // Starting one on an inactive object is refused with a debug line.
    EXPECT_FALSE(s.startRoutine(s.forever()));
    EXPECT_TRUE(world->log().contains("inactive"));
}

TEST(Routine, AnErrorInsideARoutineReachesTheFrame) {
    World world;
    Steps& s = world.object().addComponent<Steps>();
    s.startRoutine(s.failing());
    // The exception is thrown after the first wait, so it surfaces from the frame that resumes the
    // routine and not from startRoutine.
    EXPECT_THROW(world.frames(1), std::runtime_error);
    EXPECT_EQ(world->scheduler().routineCount(), 0u);
}

TEST(Routine, AStoppedRoutinesConditionIsNeverAskedAgain) {
    auto checks = std::make_shared<int>(0);
    class Waiter : public Component {
    public:
        // Shared with the test, which still reads the count after the component is destroyed.
        std::shared_ptr<int> checks;
        explicit Waiter(std::shared_ptr<int> c) : checks(std::move(c)) {}
        Routine run() {
            // The count rises from zero, so the condition stays false and the routine keeps
            // waiting. It reads the component through this, so asking it after destruction would
            // touch a dead object.
            co_await waitUntil([this] { return ++*checks < 0; });
        }
    };
    World world;
    GameObject& object = world.object();
    Waiter& w = object.addComponent<Waiter>(checks);
    w.startRoutine(w.run());
    world.frames(2);
    const int before = *checks;
    EXPECT_GT(before, 0);
    world->destroyNow(Ref<GameObject>(object));
    world.frames(3);
    EXPECT_EQ(*checks, before);
}

TEST(Routine, ARoutineMayStopItself) {
    class SelfStopper : public Component {
    public:
        int after = 0;
        Routine run() {
            co_await nextFrame();
            // This is an ordinary call, so the body runs on to its next co_await. The stop shows
            // there: the routine must not be resumed, and the counter stays at 0.
            stopAllRoutines();
            co_await nextFrame();
            ++after;
        }
    };
    World world;
    SelfStopper& s = world.object().addComponent<SelfStopper>();
    s.startRoutine(s.run());
    world.frames(3);
    EXPECT_EQ(s.after, 0);
    EXPECT_EQ(world->scheduler().routineCount(), 0u);
}

}  // namespace
}  // namespace cardgame::testing
