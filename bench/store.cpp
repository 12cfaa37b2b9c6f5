// A headless frame of the busy store: the shipped store scene with its shelves stocked and the shop
// open, N customers and N street walkers about, the aim ray, the clock, the three opening boxes kept
// awake on the floor and the tweens of a busy moment. Everything a frame does but drawing.
//
// StoreFrameScaling runs the three stores side by side, a second of game time of each in turn, the
// first few frames of a turn untimed (the others' frames have just filled the caches), so that the
// machine's noise falls on all three alike. It reports what one more agent costs: the added frame time
// per added agent (a customer or a walker; N of each) from 2 to 20 and from 20 to 100, and their
// ratio. It times the thread's CPU time, which others' work on a shared machine does not stretch.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/Prefs.h"
#include "core/SettingKeys.h"
#include "platform/nav/NavAgent.h"
#include "platform/physics/RigidBody.h"
#include "platform/scene/Runtime.h"
#include "platform/tween/TweenEngine.h"
#include "scenes/SceneCatalog.h"
#include "store/Crowd.h"
#include "store/NPCSpawner.h"

namespace cardgame {
namespace {

double fastest(const std::vector<double>& runs) {
    return *std::min_element(runs.begin(), runs.end());
}

// Seconds of game time before the measure: long enough for every character to be made and on its way.
constexpr double kWarmUpSeconds = 30;
// The fly-in copies, highlight pulses and panel slides of a moment when a sale, a delivery and an
// order land together.
constexpr int kBusyTweens = 40;

struct BusyStore {
    std::filesystem::path dataDir;
    std::unique_ptr<Runtime> runtime;
    std::vector<Ref<RigidBody>> boxes;

    explicit BusyStore(int people) {
        dataDir = std::filesystem::temp_directory_path() /
                  ("cardgame-bench-store-" + std::to_string(::getpid()) + "-" + std::to_string(people));
        std::filesystem::create_directories(dataDir);
        RuntimeOptions options;
        options.dataDir = dataDir;
        runtime = std::make_unique<Runtime>(options);
        writeSetting(*runtime, keys::StoreOpenStaus, 1);  // the sign starts turned to open
        registerScenes(*runtime);
        runtime->loadSceneNow(2);
        runtime->runFrames(2);
        // Four customers a second, up to N; customers that empty the shelves leave and others come in,
        // so the floor keeps moving. Walkers are gone at the street's end, so they come faster to keep
        // N of them about.
        NPCSpawner& spawner = *NPCSpawner::instance(*runtime);
        spawner.SpawnCounter = people;
        spawner.NextCustomer = 0.25f;
        Crowd& crowd = *Crowd::instance(*runtime);
        crowd.SpawnCounter = people;
        crowd.NextCustomer = 0.05f;
        runtime->runFor(kWarmUpSeconds);
        boxes = runtime->findObjectsOfType<RigidBody>();
        startBusyTweens();
    }
    ~BusyStore() {
        runtime.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }

    void startBusyTweens() {
        TweenEngine& tweens = runtime->service<TweenEngine>();
        for (int i = 0; i < kBusyTweens; ++i) {
            GameObject& piece = runtime->createObject("Busy " + std::to_string(i));
            const Ref<GameObject> ref(piece);
            if (i % 4 == 3)
                tweens.scaleTo(ref, Vec3(1.2f), 1e6f);
            else
                tweens.moveTo(ref, Vec3(float(i), 1, 2), 1e6f).setEase(i % 2 ? Ease::OutBack : Ease::OutQuad);
        }
    }

    void frame() {
        for (const Ref<RigidBody>& box : boxes)
            if (box) box->wakeUp();
        runtime->runFrames(1);
    }
    int walking() const {
        int n = 0;
        for (const Ref<NavAgent>& agent : runtime->findObjectsOfType<NavAgent>()) n += agent ? 1 : 0;
        return n;
    }
};

void StoreFrame(benchmark::State& state) {
    const int people = static_cast<int>(state.range(0));
    BusyStore store(people);
    for (auto _ : state) store.frame();
    state.counters["agents"] = store.walking();
    state.counters["bodies"] = static_cast<double>(store.boxes.size());
}
BENCHMARK(StoreFrame)
    ->Arg(2)
    ->Arg(20)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->ComputeStatistics("min", fastest);

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + 1e-9 * static_cast<double>(now.tv_nsec);
}

void StoreFrameScaling(benchmark::State& state) {
    constexpr std::array<int, 3> kPeople = {2, 20, 100};
    std::array<std::unique_ptr<BusyStore>, 3> stores;
    for (size_t i = 0; i < kPeople.size(); ++i) stores[i] = std::make_unique<BusyStore>(kPeople[i]);
    constexpr int kFramesInTurn = 50;
    constexpr int kLeadInFrames = 10;
    std::array<double, 3> seconds{};
    for (auto _ : state) {
        for (size_t i = 0; i < kPeople.size(); ++i) {
            state.PauseTiming();
            for (int f = 0; f < kLeadInFrames; ++f) stores[i]->frame();
            state.ResumeTiming();
            const double begin = threadSeconds();
            for (int f = 0; f < kFramesInTurn; ++f) stores[i]->frame();
            seconds[i] += threadSeconds() - begin;
        }
    }
    std::array<double, 3> frameUs{};
    for (size_t i = 0; i < kPeople.size(); ++i) {
        frameUs[i] = seconds[i] * 1e6 / static_cast<double>(state.iterations() * kFramesInTurn);
        state.counters["frame" + std::to_string(kPeople[i]) + "_us"] = frameUs[i];
    }
    // Agents added: N customers and N walkers more.
    const double low = (frameUs[1] - frameUs[0]) / (2.0 * (kPeople[1] - kPeople[0]));
    const double high = (frameUs[2] - frameUs[1]) / (2.0 * (kPeople[2] - kPeople[1]));
    state.counters["perAgent2to20_us"] = low;
    state.counters["perAgent20to100_us"] = high;
    state.counters["ratio"] = high / low;
}
BENCHMARK(StoreFrameScaling)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace cardgame
