// Painting the store's pictures as a scene's first frame needs them: one surface at the size the
// client paints (256 pixels a side), and its mipmap chain.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/MipLevels.h"
#include "platform/render/TexturePainter.h"

namespace cardgame {
namespace {

const char* const kSurfaces[] = {"wood floor", "painted wall", "pavement", "asphalt", "metal",
                                 "building facade", "ceiling panel", "cardboard"};

void BM_PaintSurface(benchmark::State& state) {
    const std::string name = kSurfaces[state.range(0)];
    for (auto _ : state) {
        Pixels p = paintTexture(name, 256);
        benchmark::DoNotOptimize(p.rgba.data());
    }
    state.SetLabel(name);
}
BENCHMARK(BM_PaintSurface)->DenseRange(0, 7)->Unit(benchmark::kMillisecond);

void BM_MipLevels(benchmark::State& state) {
    const Pixels base = paintTexture("wood floor", 256);
    for (auto _ : state) {
        auto levels = mipLevels(base);
        benchmark::DoNotOptimize(levels.data());
    }
}
BENCHMARK(BM_MipLevels)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cardgame
