// The runtime core's hot paths: delayed calls, the per-frame update walk, routine resumption.

#include <benchmark/benchmark.h>

#include <memory>

#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

class Counter : public Component {
public:
    int ticks = 0;
    int calls = 0;
    static void describe(TypeBuilder<Counter>& t) {
        t.name("Counter");
        t.operation("Tick", &Counter::Tick);
    }
    void update() override { ++ticks; }
    void Tick() { ++calls; }
    Routine waitEveryFrame() {
        while (true) {
            co_await nextFrame();
            ++ticks;
        }
    }
};

// Schedules 100,000 delayed calls spread over one second, then runs the frames that fire them all.
void DelayedCalls100k(benchmark::State& state) {
    bool allFired = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto runtime = std::make_unique<Runtime>();
        Counter& c = runtime->createObject("C").addComponent<Counter>();
        state.ResumeTiming();
        for (int i = 0; i < 100000; ++i) c.invoke("Tick", (i % 60) / 60.0);
        runtime->runFrames(61);
        state.PauseTiming();
        allFired &= c.calls == 100000;
        runtime.reset();  // teardown is not part of the measure
        state.ResumeTiming();
    }
    if (!allFired) state.SkipWithError("not every call fired");
}
BENCHMARK(DelayedCalls100k)->Unit(benchmark::kMillisecond);

// One frame with 10,000 active components that each update.
void FrameOver10kComponents(benchmark::State& state) {
    Runtime runtime;
    for (int i = 0; i < 10000; ++i) runtime.createObject("C").addComponent<Counter>();
    runtime.frame();
    for (auto _ : state) runtime.frame();
}
BENCHMARK(FrameOver10kComponents)->Unit(benchmark::kMicrosecond);

// One frame resuming 10,000 routines that each wait one frame.
void Resume10kRoutines(benchmark::State& state) {
    Runtime runtime;
    Counter& c = runtime.createObject("C").addComponent<Counter>();
    c.setEnabled(false);  // only the routines do work
    for (int i = 0; i < 10000; ++i) c.startRoutine(c.waitEveryFrame());
    runtime.frame();
    for (auto _ : state) runtime.frame();
    if (c.ticks < 10000) state.SkipWithError("routines did not resume");
}
BENCHMARK(Resume10kRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardgame
