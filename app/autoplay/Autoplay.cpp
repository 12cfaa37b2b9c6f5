#include "autoplay/Autoplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "autoplay/LiveCounts.h"
#include "autoplay/StoreDay.h"
#include "core/Prefs.h"
#include "core/SettingKeys.h"

namespace cardgame::autoplay {

namespace {
constexpr int kStoreScene = 2;
// Game time a headless run may take at most, so a stuck bot still ends: an hour, or twice what
// `seconds` asks for.
constexpr double kMostSeconds = 60 * 60;

long mostFrames(const Runtime& runtime, const AutoplayOptions& options) {
    const double seconds = std::max(kMostSeconds, options.seconds.value_or(0) * 2);
    return std::lround(seconds / runtime.options().frameDelta);
}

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
    const long frames = mostFrames(runtime, options);
    // Room for every frame's time from the start, so that a long run's memory report does not count
    // the bot's own samples as growth.
    std::vector<double> work(static_cast<size_t>(frames));
    size_t played = 0;
    double nextReport = options.reportEvery.value_or(0);
    for (long i = 0; i < frames && !bot.finished(); ++i) {
        const auto start = std::chrono::steady_clock::now();
        bot.beforeFrame();
        runtime.frame();
        work[played++] = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (options.reportEvery && runtime.clock().time() >= nextReport) {
            out << "autoplay: live " << LiveCounts::of(runtime).line() << '\n' << std::flush;
            nextReport += *options.reportEvery;
        }
    }
    work.resize(played);
    // The machine's speed is reported, never part of the day's state.
    out << "autoplay: frame time over " << work.size() << " headless frames: median " << percentileMs(work, 50)
        << " ms, 95th " << percentileMs(work, 95) << " ms, 99th " << percentileMs(work, 99) << " ms\n";
    return bot.report(out);
}

}  // namespace cardgame::autoplay
