#include "autoplay/Autoplay.h"

#include "autoplay/StoreDay.h"

namespace cardgame::autoplay {

namespace {
constexpr int kStoreScene = 2;
// Frames a headless day may take at most (an hour of game time), so a stuck bot still ends.
constexpr long kMostFrames = 60L * 60 * 60;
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

int Autoplay::runHeadless(Runtime& runtime, AutoplayOptions options, std::ostream& out) {
    runtime.loadSceneNow(kStoreScene);
    Autoplay bot(runtime, options);
    for (long i = 0; i < kMostFrames && !bot.finished(); ++i) {
        bot.beforeFrame();
        runtime.frame();
    }
    return bot.report(out);
}

}  // namespace cardgame::autoplay
