// The tween step with 10,000 tweens in flight: every frame's cost, the cost of a frame in which all of
// them finish (with and without completion actions), and chains whose completion actions start the
// next leg, as the game's animations do.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/tween/TweenEngine.h"

namespace cardgame {
namespace {

constexpr int kTweens = 10000;

// On a shared machine the fastest of several runs is the steadiest figure.
double fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

struct Scene {
    Runtime runtime;
    TweenEngine& tweens = runtime.service<TweenEngine>();
    std::vector<Ref<GameObject>> objects;

    Scene() {
        objects.reserve(kTweens);
        for (int i = 0; i < kTweens; ++i) objects.emplace_back(runtime.createObject("Piece"));
        runtime.frame();  // sets the frame's delta the tween step reads
    }
};

// 10,000 world-position tweens in flight; none finishes while measured.
void TweenStep10k(benchmark::State& state) {
    const bool withActions = state.range(0) != 0;
    Scene scene;
    int completed = 0;
    for (int i = 0; i < kTweens; ++i) {
        Tween t = scene.tweens.moveTo(scene.objects[i], Vec3(float(i), 1, 0), 1e6f);
        if (withActions) t.onComplete([&completed] { ++completed; });
    }
    for (auto _ : state) scene.tweens.advance();
    state.SetLabel(withActions ? "with completion actions" : "plain");
    benchmark::DoNotOptimize(completed);
}
BENCHMARK(TweenStep10k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The floor for the step above: a plain loop over 10,000 tweens that eases each (the same out-quad)
// and writes a position into one of 10,000 separately allocated nodes of a scene node's size, in
// shuffled order, as a scene's objects lie in memory.
void NaiveTweenLoop10k(benchmark::State& state) {
    struct Node {
        Vec3 position{0};
        char rest[sizeof(GameObject) - sizeof(Vec3)];
    };
    struct Plain {
        Node* node;
        Vec3 from, to;
        float duration;
        double time;
    };
    std::vector<std::unique_ptr<Node>> nodes;
    for (int i = 0; i < kTweens; ++i) nodes.push_back(std::make_unique<Node>());
    std::shuffle(nodes.begin(), nodes.end(), std::mt19937(7));
    std::vector<Plain> tweens;
    for (int i = 0; i < kTweens; ++i)
        tweens.push_back({nodes[i].get(), Vec3(0), Vec3(float(i), 1, 0), 1e6f, 0});
    const double delta = 1.0 / 60;
    for (auto _ : state) {
        for (Plain& t : tweens) {
            t.time += delta;
            const float u = static_cast<float>(t.time) / t.duration;
            const float share = u * (2 - u);
            t.node->position = t.from * (1 - share) + t.to * share;
        }
        benchmark::ClobberMemory();
    }
}
BENCHMARK(NaiveTweenLoop10k)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// One tween step in which all 10,000 tweens finish.
void TweenFinish10k(benchmark::State& state) {
    const bool withActions = state.range(0) != 0;
    Scene scene;
    int completed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.tweens.advance();  // drops the last round's finished tweens outside the measure
        for (int i = 0; i < kTweens; ++i) {
            Tween t = scene.tweens.moveTo(scene.objects[i], Vec3(float(i), 1, 0), 0.01f);
            if (withActions) t.onComplete([&completed] { ++completed; });
        }
        state.ResumeTiming();
        scene.tweens.advance();
    }
    if (scene.tweens.activeCount() != 0) state.SkipWithError("not every tween finished");
    if (withActions && completed != kTweens * static_cast<int>(state.iterations()))
        state.SkipWithError("not every completion action ran");
    state.SetLabel(withActions ? "with completion actions" : "plain");
}
BENCHMARK(TweenFinish10k)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// Whole frames of 10,000 pieces going back and forth in 1-second legs, each leg's completion action
// starting the next; the legs are staggered so about 1/60 of them finish every frame.
void TweenChains10k(benchmark::State& state) {
    Scene scene;
    std::vector<std::function<void()>> legs(kTweens);
    std::vector<bool> out(kTweens, false);
    for (int i = 0; i < kTweens; ++i) {
        legs[i] = [&scene, &legs, &out, i] {
            out[i] = !out[i];
            scene.tweens.moveTo(scene.objects[i], Vec3(float(i), out[i] ? 5 : 0, 0), 1).onComplete(legs[i]);
        };
    }
    for (int frame = 0, next = 0; frame < 60; ++frame) {
        for (; next < kTweens * (frame + 1) / 60; ++next) legs[next]();
        scene.runtime.frame();
    }
    for (auto _ : state) scene.runtime.frame();
    if (scene.tweens.activeCount() != kTweens) state.SkipWithError("a chain broke");
}
BENCHMARK(TweenChains10k)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

// The same frames with the tweens in flight but none finishing, for comparison.
void TweenFrames10k(benchmark::State& state) {
    Scene scene;
    for (int i = 0; i < kTweens; ++i) scene.tweens.moveTo(scene.objects[i], Vec3(float(i), 5, 0), 1e6f);
    for (auto _ : state) scene.runtime.frame();
}
BENCHMARK(TweenFrames10k)->Unit(benchmark::kMicrosecond)->ComputeStatistics("min", fastest);

}  // namespace
}  // namespace cardgame
