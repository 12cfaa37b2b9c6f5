// Saved settings on the frame thread: 10,000 writes across frames, each frame committing what it
// wrote, as the end of the frame does. Reports the mean cost of a write (the set plus its share of
// the commit) and the worst single settings call the frame thread made; the checkpoints run on the
// worker meanwhile.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <filesystem>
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
                }
                // What the end of the frame does; the frame's own commit then finds nothing to write.
                start = Clock::now();
                s.commit();
                const double took = microsecondsSince(start);
                totalCommit += took;
                worst = std::max(worst, took);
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
    state.counters["open_us"] = worstOpen;
    state.counters["checkpoints"] = checkpoints / runs;
}
BENCHMARK(Writes10k)->Arg(1)->Arg(4)->Iterations(5)->Unit(benchmark::kMillisecond);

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
