// Saved settings on the frame thread: 10,000 writes across frames, each frame committing what it
// wrote, as the end of the frame does. Reports the mean cost of a write (the set plus its share of
// the commit), the worst single settings call the frame thread made, the 99th and 99.9th percentile
// calls and how many calls went over a tenth of a 60 Hz frame (1.7 ms); the checkpoints run on the
// worker meanwhile. On a busy machine the scheduler alone makes millisecond outliers, so calls
// during which the thread was switched out involuntarily are counted apart (`worst_unpreempted_us`
// leaves them out), and calls that waited (a lock, the disk) are counted.
// `open_us` is the slowest start (open, check and load), which happens once, before play.

#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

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

// Context switches of the calling thread so far: involuntary ones (the scheduler took the CPU away,
// which on a busy machine says nothing about the settings) and voluntary ones (the call waited).
struct Switches {
    long involuntary = 0, voluntary = 0;
    static Switches now() {
        rusage usage{};
        getrusage(RUSAGE_THREAD, &usage);
        return {usage.ru_nivcsw, usage.ru_nvcsw};
    }
};

// One frame-thread call: its time, and whether the scheduler or a wait interrupted it.
struct Call {
    double us;
    bool preempted;
    bool waited;
};

template <class F>
Call timeCall(F&& call) {
    const Switches before = Switches::now();
    const auto start = Clock::now();
    call();
    const double us = microsecondsSince(start);
    const Switches after = Switches::now();
    return {us, after.involuntary != before.involuntary, after.voluntary != before.voluntary};
}

// 10,000 writes, `perFrame` of them in each frame, over keys the game could hold (a few dozen).
void Writes10k(benchmark::State& state) {
    const int perFrame = static_cast<int>(state.range(0));
    const auto restOfFrame = std::chrono::microseconds(state.range(1));
    constexpr int kWrites = 10000;
    double worstOpen = 0, totalSet = 0, totalCommit = 0, checkpoints = 0;
    int runs = 0;
    std::vector<Call> calls;
    std::vector<std::string> keys;
    for (int i = 0; i < 40; ++i) keys.push_back("Key" + std::to_string(i));
    for (auto _ : state) {
        RuntimeOptions options;
        options.dataDir = freshDataDir();
        {
            Runtime runtime(options);
            const auto start = Clock::now();
            SavedSettings& s = runtime.service<SavedSettings>();
            worstOpen = std::max(worstOpen, microsecondsSince(start));
            for (int written = 0; written < kWrites;) {
                for (int i = 0; i < perFrame && written < kWrites; ++i, ++written) {
                    calls.push_back(
                        timeCall([&] { s.setInt(keys[size_t(written) % keys.size()], written); }));
                    totalSet += calls.back().us;
                }
                // What the end of the frame does; the frame's own commit then finds nothing to write.
                calls.push_back(timeCall([&] { s.commit(); }));
                totalCommit += calls.back().us;
                runtime.frame();
                if (restOfFrame.count() > 0) std::this_thread::sleep_for(restOfFrame);
            }
            checkpoints += s.checkpointsCompleted();
        }
        std::filesystem::remove_all(options.dataDir);
        ++runs;
    }
    const double writes = double(kWrites) * runs;
    std::vector<double> all, unpreempted;
    double waited = 0;
    for (const Call& c : calls) {
        all.push_back(c.us);
        if (!c.preempted) unpreempted.push_back(c.us);
        waited += c.waited;
    }
    std::sort(all.begin(), all.end());
    std::sort(unpreempted.begin(), unpreempted.end());
    state.counters["mean_write_us"] = (totalSet + totalCommit) / writes;
    state.counters["mean_commit_us"] = totalCommit / (writes / perFrame);
    state.counters["p99_us"] = all[all.size() * 99 / 100];
    state.counters["p999_us"] = all[all.size() * 999 / 1000];
    state.counters["worst_call_us"] = all.back();
    state.counters["worst_unpreempted_us"] = unpreempted.empty() ? 0 : unpreempted.back();
    state.counters["over_1700us"] = double(all.end() - std::upper_bound(all.begin(), all.end(), 1700.0));
    state.counters["preempted_calls"] = double(all.size() - unpreempted.size());
    state.counters["waiting_calls"] = waited;
    state.counters["open_us"] = worstOpen;
    state.counters["checkpoints"] = checkpoints / runs;
}
// Arguments: writes per frame, and microseconds the rest of the frame takes. Back to back (0) the
// worker never finds a pause and the frame thread meets it at every turn; at 2,000 (500 frames a
// second, still far faster than the game's 60) the worker works between frames, as it does in play.
BENCHMARK(Writes10k)->Args({1, 0})->Args({4, 0})->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(Writes10k)->Args({1, 2000})->Iterations(1)->Unit(benchmark::kMillisecond);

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
