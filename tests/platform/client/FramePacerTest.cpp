#include "platform/client/FramePacer.h"

#include <gtest/gtest.h>

namespace cardgame::client {
namespace {

using Clock = FramePacer::Clock;
using std::chrono::microseconds;
using std::chrono::milliseconds;

// Runs `frames` frames from `now` that each take `work` before they end (or `swapWaitsFor`, when the
// swap waits that long for the display), then sleep as long as the pacer asks; returns the frames'
// average length in ms.
double averageFrame(FramePacer& pacer, Clock::time_point& now, int frames, Clock::duration work,
                    Clock::duration swapWaitsFor = {}) {
    const Clock::time_point first = now;
    for (int i = 0; i < frames; ++i) {
        now += std::max(work, swapWaitsFor);
        now += pacer.frameEnded(now);
    }
    return std::chrono::duration<double, std::milli>(now - first).count() / frames;
}

TEST(FramePacer, SleepsToTheCapOnlyWhereTheSwapDoesNotWait) {
    struct Case {
        const char* what;
        double fps;
        bool vsyncAsked;
        Clock::duration work, swapWaitsFor;
        bool sleeping;
        double frameMs;
    };
    const Case cases[] = {
        // A virtual display: vsync asked for, frames come in 3 ms anyway, so it sleeps to 60 a second.
        {"vsync not honoured", 60, true, milliseconds(3), {}, true, 1000.0 / 60},
        // A real display: the swap waits for 16.7 ms, and sleeping on top would only beat against it.
        {"vsync honoured", 60, true, milliseconds(3), microseconds(16667), false, 16.667},
        {"--fps 30, no vsync", 30, false, milliseconds(3), {}, true, 1000.0 / 30},
        // Frames slower than the cap are not slowed further.
        {"slow frames", 60, false, milliseconds(25), {}, true, 25},
        {"--fps 0", 0, false, milliseconds(3), {}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FramePacer pacer(c.fps, c.vsyncAsked);
        Clock::time_point now{milliseconds(1000)};
        averageFrame(pacer, now, FramePacer::kJudgedFrames + 1, c.work, c.swapWaitsFor);  // judged by now
        EXPECT_EQ(pacer.sleeping(), c.sleeping);
        EXPECT_NEAR(averageFrame(pacer, now, 600, c.work, c.swapWaitsFor), c.frameMs, 0.05);
    }
}

// One stall (a scene loading) is not paid back by a burst of frames afterwards, while a frame that is
// a little late is made up, so the rate over a second stays the cap's.
TEST(FramePacer, AStallStartsTheScheduleOverAndSmallLatenessIsMadeUp) {
    FramePacer pacer(50, false);  // 20 ms frames
    Clock::time_point now{milliseconds(1000)};
    now += pacer.frameEnded(now);
    now += milliseconds(500);  // the stall
    EXPECT_EQ(pacer.frameEnded(now), Clock::duration::zero());
    now += milliseconds(5);
    EXPECT_EQ(pacer.frameEnded(now), milliseconds(15)) << "a full frame after the stall, not a rush";

    now += milliseconds(15) + milliseconds(22);  // this frame ends 2 ms late
    EXPECT_EQ(pacer.frameEnded(now), Clock::duration::zero());
    now += milliseconds(5);
    EXPECT_EQ(pacer.frameEnded(now), milliseconds(13)) << "the late 2 ms come off the next frame";
}

}  // namespace
}  // namespace cardgame::client
