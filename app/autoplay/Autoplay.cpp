#include "autoplay/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "autoplay/StoreDay.h"
#include "core/Prefs.h"
#include "core/SettingKeys.h"

namespace cardgame::autoplay {

namespace {
constexpr int kStoreScene = 2;
// Frames a headless day may take at most (an hour of game time), so a stuck bot still ends.
constexpr long kMostFrames = 60L * 60 * 60;

// Nearest-rank percentile, in milliseconds to a microsecond.
double percentileMs(std::vector<double> samples, double p) {
    if (samples.empty()) return 0;
    std::sort(samples.begin(), samples.end());
    const auto rank = static_cast<size_t>(std::max(1.0, std::ceil(p / 100.0 * static_cast<double>(samples.size()))));
    return std::round(samples[std::min(rank, samples.size()) - 1] * 1e6) / 1e3;
}
}  // namespace

Autoplay::Autoplay(Runtime& runtime, AutoplayOptions options)
    : day_(std::make_unique<StoreDay>(runtime, options)) {}

Autoplay::~Autoplay() = default;

void Autoplay::beforeFrame() {
    day_->beforeFrame();
}

bool Autoplay::finished() const {
    return day_->finished();
}

int Autoplay::report(std::ostream& out) {
    return day_->report(out);
}

int Autoplay::storeScene() {
    return kStoreScene;
}

void Autoplay::asReturningPlayer(Runtime& runtime) {
    writeSetting(runtime, keys::FirstOpen, 1);
    writeSetting(runtime, keys::Tutorial, 1);
}

int Autoplay::runHeadless(Runtime& runtime, AutoplayOptions options, std::ostream& out) {
    if (!options.fresh) asReturningPlayer(runtime);
    runtime.loadSceneNow(kStoreScene);
    Autoplay bot(runtime, options);
    std::vector<double> work;
    for (long i = 0; i < kMostFrames && !bot.finished(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        bot.beforeFrame();
        runtime.frame();
        work.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    // The machine's speed is reported, never part of the day's state.
    out << "autoplay: frame time over " << work.size() << " headless frames: median " << percentileMs(work, 50)
        << " ms, 95th " << percentileMs(work, 95) << " ms, 99th " << percentileMs(work, 99) << " ms\n";
    return bot.report(out);
}

}  // namespace cardgame::autoplay
