#include <cmath>
#include <optional>
#include <sstream>

#include "sim/Commands.h"
#include "sim/Failure.h"

namespace cardgame::sim {

namespace {

// The check's message when it does not hold, nothing when it does. A check that cannot be made yet
// (the object it reads is still to come) does not hold either.
std::optional<std::string> failureOf(Session& s, const Command& check) {
    try {
        std::visit([&](const auto& command) { execute(s, command); }, check);
        return std::nullopt;
    } catch (const Failure& f) {
        return f.what();
    }
}

std::string seconds(double value) {
    std::ostringstream out;
    out << value << " s";
    return out.str();
}

}  // namespace

// Checked before every frame, so a check that holds already runs none; the frames are those `run`
// would run for the same time.
void execute(Session& s, const cmd::RunUntil& c) {
    Runtime& runtime = s.runtime();
    const long frames = std::lround(c.seconds / runtime.options().frameDelta);
    for (long frame = 0;; ++frame) {
        const std::optional<std::string> failure = failureOf(s, c.condition->check);
        if (!failure) return;
        if (frame == frames) throw Failure(*failure + " (still, after running " + seconds(c.seconds) + ")");
        runtime.runFrames(1);
    }
}

}  // namespace cardgame::sim
