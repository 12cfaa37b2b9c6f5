// Navigation: building the store's mesh, and one crowd update with many walkers.

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

constexpr float kWidth = 30, kDepth = 20;

// A 30 x 20 m room with walls and 40 shelves (2 x 0.6 x 2 m) in five rows of eight.
NavMeshBuilder storeRoom() {
    NavMeshBuilder b;
    b.addWalkableBox({{kWidth / 2, -0.1f, kDepth / 2}, {kWidth / 2, 0.1f, kDepth / 2}});
    b.addObstacleBox({{kWidth / 2, 1.5f, -0.1f}, {kWidth / 2, 1.5f, 0.1f}});
    b.addObstacleBox({{kWidth / 2, 1.5f, kDepth + 0.1f}, {kWidth / 2, 1.5f, 0.1f}});
    b.addObstacleBox({{-0.1f, 1.5f, kDepth / 2}, {0.1f, 1.5f, kDepth / 2}});
    b.addObstacleBox({{kWidth + 0.1f, 1.5f, kDepth / 2}, {0.1f, 1.5f, kDepth / 2}});
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col)
            b.addObstacleBox({{3.0f + col * 3.4f, 1.0f, 3.0f + row * 3.5f}, {1.0f, 1.0f, 0.3f}});
    return b;
}

void NavMeshBuildStoreRoom(benchmark::State& state) {
    const NavMeshBuilder builder = storeRoom();
    int polygons = 0;
    for (auto _ : state) {
        auto mesh = builder.build();
        polygons = mesh ? mesh->polygonCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    if (polygons == 0) state.SkipWithError("nothing walkable was built");
    state.counters["polygons"] = polygons;
}
BENCHMARK(NavMeshBuildStoreRoom)->Unit(benchmark::kMillisecond);

// One crowd update (1/60 s) with N walkers that each pick a new random goal when they arrive.
void NavCrowdUpdate(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    auto mesh = storeRoom().build();
    NavCrowd crowd(*mesh, 256);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0.5f, kWidth - 0.5f), z(0.5f, kDepth - 0.5f);
    std::vector<int> ids;
    for (int i = 0; i < agents; ++i) {
        ids.push_back(crowd.add({x(rng), 0, z(rng)}));
        crowd.setDestination(ids.back(), {x(rng), 0, z(rng)});
    }
    auto step = [&] {
        crowd.update(1.0f / 60.0f);
        for (int id : ids)
            if (crowd.arrived(id)) crowd.setDestination(id, {x(rng), 0, z(rng)});
    };
    for (int i = 0; i < 120; ++i) step();  // spread out and walking before the clock starts
    for (auto _ : state) step();
    // Seconds of update per walker, printed with an SI prefix (u = microseconds).
    state.counters["per_agent"] = benchmark::Counter(
        agents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NavCrowdUpdate)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same walkers as NavAgent components: a whole headless frame, so the Transform writes and the
// turning are in the measure too.
void NavAgentsFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    Runtime runtime;
    GameObject& floor = runtime.createObject("Floor");
    floor.addComponent<NavSurface>(Vec3(kWidth, 0.2f, kDepth), Vec3(kWidth / 2, -0.1f, kDepth / 2));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 8; ++col) {
            GameObject& shelf = runtime.createObject("Shelf");
            shelf.transform().setPosition({3.0f + col * 3.4f, 1.0f, 3.0f + row * 3.5f});
            shelf.addComponent<NavObstacle>(Vec3(2, 2, 0.6f));
        }
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> x(0.5f, kWidth - 0.5f), z(0.5f, kDepth - 0.5f);
    std::vector<Ref<NavAgent>> walkers;
    for (int i = 0; i < agents; ++i) {
        GameObject& o = runtime.createObject("Walker");
        o.transform().setPosition({x(rng), 0, z(rng)});
        walkers.emplace_back(o.addComponent<NavAgent>());
    }
    runtime.service<Navigation>().rebuild();
    auto step = [&] {
        for (const Ref<NavAgent>& w : walkers)
            if (w->remainingDistance() == 0) w->setDestination({x(rng), 0, z(rng)});
        runtime.frame();
    };
    for (int i = 0; i < 120; ++i) step();
    for (auto _ : state) step();
    state.counters["per_agent"] = benchmark::Counter(
        agents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NavAgentsFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardgame
