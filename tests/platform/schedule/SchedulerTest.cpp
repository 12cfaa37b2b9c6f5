/*
 * Checks when delayed calls fire, in which order, and how cancelling affects them. Calls are made
 * either by name through a Recorder or as lambdas given straight to the scheduler, and the tests
 * then advance the world and compare what ran.
 */
#include <gtest/gtest.h>

#include "support/World.h"

namespace cardgame::testing {
namespace {

using Calls = std::shared_ptr<std::vector<std::string>>;
using Lines = std::vector<std::string>;

// Members are initialised in declaration order, so the world and the list must stay above the
// recorders built from them. The frame run in the constructor gets the components going before a
// test schedules anything.
struct Fixture {
    World world;
    Calls calls = std::make_shared<std::vector<std::string>>();
    Recorder& a = world.object("A").addComponent<Recorder>("a", calls);
    Recorder& b = world.object("B").addComponent<Recorder>("b", calls);
    Fixture() { world.frames(1); }
    // Keeps only the named calls, since the recorders also log their frame callbacks to the same
    // list.
    Lines pings() const {
        Lines out;
        for (const auto& c : *calls)
            if (c.ends_with("Ping") || c.ends_with("Pong")) out.push_back(c);
        return out;
    }
};

TEST(Scheduler, SameDelayRunsInSchedulingOrder) {
    Fixture f;
    // Three calls tie at 0.5 s on two components, and the tie is settled by the order of these
    // lines, not by component.
    f.b.invoke("Ping", 0.5);
    f.a.invoke("Ping", 0.5);
    f.b.invoke("Pong", 0.5);
    f.a.invoke("Pong", 0.2);  // due earlier: runs first
    f.world.run(0.5);
    EXPECT_EQ(f.pings(), (Lines{"a:Pong", "b:Ping", "a:Ping", "b:Pong"}));
}

TEST(Scheduler, CancelByNameCancelsEveryPendingCallOfThatName) {
    Fixture f;
    f.a.invoke("Ping", 0.1);
    f.a.invoke("Ping", 0.3);
    f.a.invoke("Pong", 0.2);
    f.b.invoke("Ping", 0.2);  // another component's call of the same name stays
    EXPECT_TRUE(f.a.isInvoking("Ping"));
    f.a.cancelInvoke("Ping");
    EXPECT_FALSE(f.a.isInvoking("Ping"));
    f.world.run(1);
    EXPECT_EQ(f.pings(), (Lines{"a:Pong", "b:Ping"}));
}

TEST(Scheduler, CallsFireOnTheFirstFrameAtOrAfterTheirDueTime) {
    Fixture f;
    f.a.invoke("Ping", 0.05);  // 3 frames of 1/60 s
    f.world.frames(2);
    EXPECT_TRUE(f.pings().empty());
    f.world.frames(1);
    EXPECT_EQ(f.pings().size(), 1u);
}

TEST(Scheduler, CallScheduledWhileTheStepRunsWaitsForTheNextFrame) {
    Fixture f;
    int outer = 0, inner = 0;
    Scheduler& s = f.world->scheduler();
    s.schedule({}, "outer", 0, [&] {
        ++outer;
        // Already due when scheduled, yet it has to wait: otherwise a call that reschedules itself
        // with no delay could keep one step going for ever.
        s.schedule({}, "inner", 0, [&] { ++inner; });
    });
    f.world.frames(1);
    EXPECT_EQ(outer, 1);
    EXPECT_EQ(inner, 0);
    f.world.frames(1);
    EXPECT_EQ(inner, 1);
}

TEST(Scheduler, GameTimeCallsFreezeAtTimeScaleZeroRealTimeOnesDoNot) {
    Fixture f;
    int game = 0, real = 0;
    f.world->scheduler().schedule({}, "game", 0.5, [&] { ++game; });
    // The last argument selects real time, which goes on while the time scale is zero.
    f.world->scheduler().schedule({}, "real", 0.5, [&] { ++real; }, true);
    f.world->clock().setTimeScale(0);
    f.world.run(1);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 1);
    f.world->clock().setTimeScale(1);
    f.world.run(0.5);
    EXPECT_EQ(game, 1);
}

TEST(Scheduler, ACallCancelledByAnEarlierCallInTheSameStepDoesNotRun) {
    Fixture f;
    // Due at the same time as the Ping but scheduled before it, so it runs first and must be able
    // to withdraw a call that is already due.
    f.world->scheduler().schedule({}, "first", 0.1, [&] { f.a.cancelInvoke("Ping"); });
    f.a.invoke("Ping", 0.1);
    f.world.run(0.2);
    EXPECT_TRUE(f.pings().empty());
}

}  // namespace
}  // namespace cardgame::testing
