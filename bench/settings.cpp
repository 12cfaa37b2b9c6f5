// Saved settings on the frame thread: 10,000 writes across frames, each frame committing what it
// wrote, as the end of the frame does. Reports the mean cost of a write (the set plus its share of
// the commit), the worst single settings call the frame thread made, the 99th and 99.9th percentile
// calls and how many calls went over a tenth of a 60 Hz frame (1.7 ms); the checkpoints run on the
// worker meanwhile. Frames follow each other with no pause, the hardest case for the worker.
// `open_us` is the slowest start (open, check and load), which happens once, before play.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/device/SavedSettings.h"
#include "platform/scene/Runtime.h"

namespace cardgame {
namespace {

using Clock = std::chrono::steady_clock;

std::filesystem::path freshDataDir() {
    auto dir = std::filesystem::temp_directory_path() /
               ("cardgame-bench-settings-" + std::to_string(::getpid()) + "-" +
                std::to_string(Clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(dir);
    return dir;
}

double microsecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// 10,000 writes, `perFrame` of them in each frame, over keys the game could hold (a few dozen).
void Writes10k(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    constexpr int kWrites = 10000;
    double worst = 0, worstOpen = 0, totalSet = 0, totalCommit = 0;
    double checkpoints = 0;
    int runs = 0;
    std::vector<double> calls;
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.push_back("Key" + std::to_string(i));
    for (auto _ : state) {
        RuntimeOptions options;
        options.dataDir = freshDataDir();
        {
            Runtime runtime(options);
            auto start = Clock::now();
            SavedSettings& s = runtime.service<SavedSettings>();
            worstOpen = std::max(worstOpen, microsecondsSince(start));
            for (int written = 0; written < kWrites;) {
                for (int i = 0; i < perFrame && written < kWrites; ++i, ++written) {
                    start = Clock::now();
                    s.setInt(keys[static_cast<size_t>(written) % keys.size()], written);
                    const double took = microsecondsSince(start);
                    totalSet += took;
                    worst = std::max(worst, took);
                    calls.push_back(took);
                }
                // What the end of the frame does; the frame's own commit then finds nothing to write.
                start = Clock::now();
                s.commit();
                const double took = microsecondsSince(start);
                totalCommit += took;
                worst = std::max(worst, took);
                calls.push_back(took);
                runtime.frame();
            }
            checkpoints += s.checkpointsCompleted();
        }
        std::filesystem::remove_all(options.dataDir);
        ++runs;
    }
    const double writes = double(kWrites) * runs;
    state.counters["mean_write_us"] = (totalSet + totalCommit) / writes;
    state.counters["mean_commit_us"] = totalCommit / (writes / perFrame);
    state.counters["worst_call_us"] = worst;
    std::sort(calls.begin(), calls.end());
    state.counters["p99_us"] = calls[calls.size() * 99 / 100];
    state.counters["p999_us"] = calls[calls.size() * 999 / 1000];
    state.counters["over_1700us"] =
        double(std::count_if(calls.begin(), calls.end(), [](double c) { return c > 1700; }));
    state.counters["open_us"] = worstOpen;
    state.counters["checkpoints"] = checkpoints / runs;
}
BENCHMARK(Writes10k)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

// A launch over the settings a previous run left (30 keys): open, check, load. Happens once, before play.
void OpenExisting(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDir = freshDataDir();
    {
        Runtime first(options);
        for (int i = 0; i < 30; ++i) first.service<SavedSettings>().setInt("Key" + std::to_string(i), i);
    }
    for (auto _ : state) {
        auto runtime = std::make_unique<Runtime>(options);
        benchmark::DoNotOptimize(runtime->service<SavedSettings>().getInt("Key7"));
        state.PauseTiming();  // closing folds the log back, which is not part of a launch
        runtime.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(OpenExisting)->Unit(benchmark::kMillisecond);

// Reads: the in-memory copy, no disk.
void Read(benchmark::State& state) {
    RuntimeOptions options;
    options.dataDir = freshDataDir();
    {
        Runtime runtime(options);
        SavedSettings& s = runtime.service<SavedSettings>();
        s.setInt("TutorialStatus", 3);
        int sum = 0;
        for (auto _ : state) benchmark::DoNotOptimize(sum += s.getInt("TutorialStatus"));
    }
    std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(Read);

}  // namespace
}  // namespace cardgame
