// Keeping the store on the frame thread, in the shipped store scene as a new store opens: capturing
// the scene into a snapshot (shelves, slots, boxes, prices), writing it as text, and a keep that
// writes the file (one transaction of the whole text), as the keeper does every few seconds while the
// store changes. A keep of an unchanged store writes nothing.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/scene/Runtime.h"
#include "scenes/SceneCatalog.h"
#include "store/Catalogue.h"
#include "store/StoreKeeper.h"
#include "store/StoreMemory.h"

namespace cardgame {
namespace {

struct Store {
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("cardgame-bench-store-" + std::to_string(::getpid()) + "-" +
                                 std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
    std::unique_ptr<Runtime> runtime;
    StoreKeeper* keeper = nullptr;

    Store() {
        RuntimeOptions options;
        options.dataDir = dir;
        runtime = std::make_unique<Runtime>(options);
        registerScenes(*runtime);
        runtime->loadSceneNow(2);
        runtime->runFrames(2);
        keeper = runtime->findObjectOfType<StoreKeeper>().get();
    }
    ~Store() {
        runtime.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_Capture(benchmark::State& state) {
    Store store;
    for (auto _ : state) benchmark::DoNotOptimize(store.keeper->capture());
}
BENCHMARK(BM_Capture)->Unit(benchmark::kMicrosecond);

void BM_CaptureAsText(benchmark::State& state) {
    Store store;
    for (auto _ : state) benchmark::DoNotOptimize(store.keeper->capture().toText());
    state.counters["bytes"] = static_cast<double>(store.keeper->capture().toText().size());
}
BENCHMARK(BM_CaptureAsText)->Unit(benchmark::kMicrosecond);

// Each keep finds one price changed, so each writes the file.
void BM_KeepChanged(benchmark::State& state) {
    Store store;
    ProductData& record = *Catalogue::of(*store.runtime).record(1);
    for (auto _ : state) {
        record.Product_Price = record.Product_Price == 6 ? 7 : 6;
        store.keeper->Keep();
    }
}
BENCHMARK(BM_KeepChanged)->Unit(benchmark::kMicrosecond);

void BM_KeepUnchanged(benchmark::State& state) {
    Store store;
    store.keeper->Keep();
    for (auto _ : state) store.keeper->Keep();
}
BENCHMARK(BM_KeepUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cardgame
