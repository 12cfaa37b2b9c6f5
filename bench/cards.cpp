#include <benchmark/benchmark.h>

#include <string>

#include "platform/fx/ParticleSystem.h"
#include "platform/render/TexturePainter.h"
#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

// One card face at the size the client paints pictures: the album's first opening paints up to 24.
void BM_PaintCardFace(benchmark::State& state) {
    int i = 0;
    for (auto _ : state) {
        Pixels p = paintTexture("card face Bench " + std::to_string(i++ % 24), 256);
        benchmark::DoNotOptimize(p.rgba.data());
    }
}
BENCHMARK(BM_PaintCardFace)->Unit(benchmark::kMillisecond);

// A frame's step of the pack's biggest burst plus the energy stream, headless.
void BM_ParticleStep(benchmark::State& state) {
    Runtime runtime;
    ParticleSystem& system = runtime.createObject("Sparks").addComponent<ParticleSystem>();
    system.lifetime = 1e6f;
    system.Clear();
    system.emit(static_cast<int>(state.range(0)));
    for (auto _ : state) system.step(1.0f / 60);
}
BENCHMARK(BM_ParticleStep)->Arg(200)->Arg(512);

}  // namespace
}  // namespace cardgame
