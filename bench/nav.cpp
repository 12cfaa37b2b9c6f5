// Navigation: building the store's mesh, placing one shelf in it, and one crowd update with many
// walkers.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

#include "platform/nav/NavAgent.h"
#include "platform/nav/NavCrowd.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshBuilder.h"
#include "platform/nav/NavObstacle.h"
#include "platform/nav/NavSurface.h"
#include "platform/nav/NavTileCache.h"
#include "platform/nav/Navigation.h"
#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

constexpr float kWidth = 30, kDepth = 20;

// A 30 x 20 m room with walls and 40 shelves (2 x 2 x 0.6 m) in five rows of eight.
Vec3 shelfPlace(int i) {
    return {3.0f + static_cast<float>(i % 8) * 3.4f, 1.0f, 3.0f + static_cast<float>(i / 8) * 3.5f};
}
constexpr Vec3 kShelfHalf(1.0f, 1.0f, 0.3f);

// Random points on the store's floor, the same for every run.
struct FloorPoints {
    std::mt19937 rng{7};
    std::uniform_real_distribution<float> x{0.5f, kWidth - 0.5f}, z{0.5f, kDepth - 0.5f};
    Vec3 next() { return {x(rng), 0, z(rng)}; }
};

std::vector<Ref<NavAgent>> addWalkers(Runtime& runtime, int count, FloorPoints& points) {
    std::vector<Ref<NavAgent>> walkers;
    for (int i = 0; i < count; ++i) {
        GameObject& o = runtime.createObject("Walker");
        o.transform().setPosition(points.next());
        walkers.emplace_back(o.addComponent<NavAgent>());
    }
    return walkers;
}

NavMeshBuilder storeRoom(bool withShelves = true, int tileCells = NavBuildSettings{}.tileCells) {
    NavMeshBuilder b({.tileCells = tileCells});
    b.addWalkableBox({{kWidth / 2, -0.1f, kDepth / 2}, {kWidth / 2, 0.1f, kDepth / 2}});
    b.addObstacleBox({{kWidth / 2, 1.5f, -0.1f}, {kWidth / 2, 1.5f, 0.1f}});
    b.addObstacleBox({{kWidth / 2, 1.5f, kDepth + 0.1f}, {kWidth / 2, 1.5f, 0.1f}});
    b.addObstacleBox({{-0.1f, 1.5f, kDepth / 2}, {0.1f, 1.5f, kDepth / 2}});
    b.addObstacleBox({{kWidth + 0.1f, 1.5f, kDepth / 2}, {0.1f, 1.5f, kDepth / 2}});
    if (withShelves)
        for (int i = 0; i < 40; ++i) b.addObstacleBox({shelfPlace(i), kShelfHalf});
    return b;
}

double secondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Per placement: how long its worst frame took and how many frames it took. Reported as counters in
// microseconds (the median and the largest of the worst frames) beside the total per placement.
struct Placements {
    std::vector<double> worst;
    double frames = 0;

    void report(benchmark::State& state) {
        if (worst.empty()) return;
        std::sort(worst.begin(), worst.end());
        state.counters["worst_frame_us"] = worst[worst.size() / 2] * 1e6;
        state.counters["worst_frame_max_us"] = worst.back() * 1e6;
        state.counters["frames"] = frames / static_cast<double>(worst.size());
    }
};

// The whole store's mesh built from nothing: every tile, and the walls and 40 shelves carved in. The
// argument is the tile size in cells (0.1 m).
void NavMeshBuildStoreRoom(benchmark::State& state) {
    const NavMeshBuilder builder = storeRoom(true, static_cast<int>(state.range(0)));
    int polygons = 0, tiles = 0;
    for (auto _ : state) {
        auto mesh = builder.build();
        polygons = mesh ? mesh->polygonCount() : 0;
        tiles = mesh ? mesh->tileCount() : 0;
        benchmark::DoNotOptimize(mesh);
    }
    if (polygons == 0) state.SkipWithError("nothing walkable was built");
    state.counters["polygons"] = polygons;
    state.counters["tiles"] = tiles;
}
BENCHMARK(NavMeshBuildStoreRoom)->Arg(32)->Arg(48)->Arg(64)->Unit(benchmark::kMillisecond);

// One shelf placed elsewhere in the built store (its obstacle removed and added again), then one
// tile rebuilt per frame until the mesh has caught up. The time is the total per placement. Shelves
// take turns; each goes from its place to the aisle beside it turned 45 degrees (a turned box reaches
// over more tiles), and back the next time its turn comes. The argument is the tile size in cells.
void NavShelfPlaced(benchmark::State& state) {
    auto mesh = storeRoom(false, static_cast<int>(state.range(0))).build();
    NavTileCache& cache = mesh->obstacles();
    std::vector<NavTileCache::ObstacleId> shelves;
    for (int i = 0; i < 40; ++i) shelves.push_back(cache.add({shelfPlace(i), kShelfHalf}));
    cache.complete();
    const Quat turned = glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0));
    std::vector<bool> away(40, false);
    Placements placements;
    int turn = 0;
    for (auto _ : state) {
        const int i = turn++ % 40;
        away[i] = !away[i];
        const NavBox box = away[i] ? NavBox{shelfPlace(i) + Vec3(1.7f, 0, 1.75f), kShelfHalf, turned}
                                   : NavBox{shelfPlace(i), kShelfHalf};
        double total = 0, worst = 0;
        auto start = std::chrono::steady_clock::now();
        cache.move(shelves[i], box);
        do {
            cache.update(1);
            const double frame = secondsSince(start);
            total += frame;
            worst = std::max(worst, frame);
            placements.frames += 1;
            start = std::chrono::steady_clock::now();
        } while (!cache.upToDate());
        placements.worst.push_back(worst);
        state.SetIterationTime(total);
    }
    placements.report(state);
}
BENCHMARK(NavShelfPlaced)->Arg(32)->Arg(48)->Arg(64)->UseManualTime()->Unit(benchmark::kMicrosecond);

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
    FloorPoints points;
    const std::vector<Ref<NavAgent>> walkers = addWalkers(runtime, agents, points);
    runtime.service<Navigation>().rebuild();
    auto step = [&] {
        for (const Ref<NavAgent>& w : walkers)
            if (w->remainingDistance() == 0) w->setDestination(points.next());
        runtime.frame();
    };
    for (int i = 0; i < 120; ++i) step();
    for (auto _ : state) step();
    state.counters["per_agent"] = benchmark::Counter(
        agents, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(NavAgentsFrame)->Arg(10)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

// The same store as components, with N walkers: a shelf's object is moved as the game places it, and
// whole headless frames run until navigation has caught up (the obstacle seen to move, its tiles
// rebuilt, walkers whose way crossed them sent again, the crowd stepped). Time per placement; the
// worst frame beside the median frame of the same store with nothing placed.
void NavShelfPlacedFrame(benchmark::State& state) {
    const int agents = static_cast<int>(state.range(0));
    Runtime runtime;
    GameObject& floor = runtime.createObject("Floor");
    floor.addComponent<NavSurface>(Vec3(kWidth, 0.2f, kDepth), Vec3(kWidth / 2, -0.1f, kDepth / 2));
    std::vector<Ref<GameObject>> shelves;
    for (int i = 0; i < 40; ++i) {
        GameObject& shelf = runtime.createObject("Shelf");
        shelf.transform().setPosition(shelfPlace(i));
        shelf.addComponent<NavObstacle>(Vec3(2, 2, 0.6f));
        shelves.emplace_back(shelf);
    }
    FloorPoints points;
    const std::vector<Ref<NavAgent>> walkers = addWalkers(runtime, agents, points);
    Navigation& nav = runtime.service<Navigation>();
    nav.rebuild();
    auto frame = [&] {
        for (const Ref<NavAgent>& w : walkers)
            if (w->remainingDistance() == 0) w->setDestination(points.next());
        const auto start = std::chrono::steady_clock::now();
        runtime.frame();
        return secondsSince(start);
    };
    for (int i = 0; i < 120; ++i) frame();

    std::vector<bool> away(40, false);
    std::vector<double> steady;
    Placements placements;
    int turn = 0;
    for (auto _ : state) {
        steady.push_back(frame());
        const int i = turn++ % 40;
        away[i] = !away[i];
        Transform& t = shelves[i]->transform();
        t.setPositionAndRotation(
            away[i] ? shelfPlace(i) + Vec3(1.7f, 0, 1.75f) : shelfPlace(i),
            away[i] ? glm::angleAxis(glm::radians(45.0f), Vec3(0, 1, 0)) : math::identity());
        double total = 0, worst = 0;
        do {
            const double f = frame();
            total += f;
            worst = std::max(worst, f);
            placements.frames += 1;
        } while (!nav.upToDate());
        placements.worst.push_back(worst);
        state.SetIterationTime(total);
    }
    placements.report(state);
    std::sort(steady.begin(), steady.end());
    if (!steady.empty()) state.counters["steady_frame_us"] = steady[steady.size() / 2] * 1e6;
}
BENCHMARK(NavShelfPlacedFrame)->Arg(0)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardgame
