#include "sim/Replay.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/device/Reachability.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/services/UtcClock.h"
#include "sim/Adapters.h"
#include "sim/RawInput.h"
#include "sim/ScriptParser.h"

namespace cardgame::sim {

namespace {

template <class T, class... Ts>
bool isOneOf(const Command& c) {
    return (std::holds_alternative<T>(c) || ... || std::holds_alternative<Ts>(c));
}

bool isInput(const Command& c) {
    return isOneOf<cmd::PointerDown, cmd::PointerMove, cmd::PointerUp, cmd::Wheel, cmd::KeyDown, cmd::KeyUp,
                   cmd::TextInput, cmd::ScreenSize, cmd::Pause, cmd::Quit>(c);
}

bool isSetUp(const Command& c) {
    return isOneOf<cmd::Seed, cmd::Setting, cmd::Reachable, cmd::AdsFill, cmd::AdsLatency, cmd::AdsClose,
                   cmd::LoadScene>(c);
}

constexpr const char* kRecordingCommands =
    "a recording has seed, setting, reachable, ads fill, ads latency, ads close and scene, then screen, "
    "pointer, wheel, keydown, keyup, text, pause and frame lines, and quit; run other scripts with `cardgame "
    "sim`";

}  // namespace

Replay::Replay(const std::filesystem::path& file)
    : seed_(RuntimeOptions{}.seed), width_(Screen::kDefaultWidth), height_(Screen::kDefaultHeight) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the recording " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    ParsedScript parsed = parseScript(file.string(), text.str());
    const auto failAt = [&](int line, const std::string& reason) {
        throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + reason);
    };
    if (!parsed.errors.empty()) failAt(parsed.errors.front().line, parsed.errors.front().reason);
    script_ = std::move(parsed.script);

    firstFrameLine_ = script_.lines.size();
    for (size_t i = 0; i < script_.lines.size(); ++i) {
        const ScriptLine& line = script_.lines[i];
        const Command& c = line.command;
        const bool framesBegan = firstFrameLine_ < i;
        if (std::holds_alternative<cmd::Frame>(c)) {
            if (scene_ < 0) failAt(line.number, "a frame before the recording's scene line");
            firstFrameLine_ = std::min(firstFrameLine_, i);
        } else if (isSetUp(c)) {
            if (framesBegan)
                failAt(line.number, "set-up after the first frame (" + std::string(kRecordingCommands) + ")");
            if (const auto* seed = std::get_if<cmd::Seed>(&c)) seed_ = seed->seed;
            if (const auto* scene = std::get_if<cmd::LoadScene>(&c)) {
                if (scene_ >= 0)
                    failAt(line.number, "a second scene line (" + std::string(kRecordingCommands) + ")");
                scene_ = scene->index;
            }
        } else if (!isInput(c)) {
            failAt(line.number, "not a line of a recording (" + std::string(kRecordingCommands) + ")");
        }
        if (const auto* screen = std::get_if<cmd::ScreenSize>(&c); screen && !framesBegan) {
            width_ = screen->width;
            height_ = screen->height;
        }
    }
    if (scene_ < 0) failAt(0, "the recording has no scene line, so it does not say where play began");
}

void Replay::setUp(Runtime& runtime, const Command& command) {
    std::visit(
        [&](const auto& c) {
            using T = std::decay_t<decltype(c)>;
            if constexpr (std::is_same_v<T, cmd::Seed>)
                runtime.random().seed(c.seed);
            else if constexpr (std::is_same_v<T, cmd::Setting>)
                adapters::writeSetting(runtime, c.key, c.value);
            else if constexpr (std::is_same_v<T, cmd::Reachable>)
                adapters::setReachable(runtime, c.on);
            else if constexpr (std::is_same_v<T, cmd::AdsFill>)
                adapters::setAdFill(runtime, c.on);
            else if constexpr (std::is_same_v<T, cmd::AdsLatency>)
                adapters::setAdLoadSeconds(runtime, c.seconds);
            else if constexpr (std::is_same_v<T, cmd::AdsClose>)
                adapters::setAdClosesItself(runtime, c.itself);
            else if constexpr (std::is_same_v<T, cmd::LoadScene>)
                runtime.loadSceneNow(c.index);
            else if constexpr (std::is_same_v<T, cmd::Pause>)
                runtime.setPaused(c.on);
            else if constexpr (requires { play(runtime, c); })
                play(runtime, c);
        },
        command);
}

void Replay::begin(Runtime& runtime) {
    // As the scenario runner's run: the probe asks a server here, in lockstep.
    probe_ = std::make_unique<LoopbackHttpServer>();
    adapters::prepareRun(runtime, probe_->url());
    adapters::setReachable(runtime, true);
    runtime.service<UtcClock>().followRunClock();
    for (next_ = 0; next_ < firstFrameLine_; ++next_) setUp(runtime, script_.lines[next_].command);
}

std::optional<double> Replay::nextFrame(Runtime& runtime) {
    for (; next_ < script_.lines.size(); ++next_) {
        const Command& c = script_.lines[next_].command;
        if (const auto* frame = std::get_if<cmd::Frame>(&c)) {
            ++next_;
            ++frames_;
            return frame->seconds;
        }
        // Where the player closed the window the replay ends; the window stays for a look round.
        if (std::holds_alternative<cmd::Quit>(c)) {
            next_ = script_.lines.size();
            break;
        }
        setUp(runtime, c);
    }
    return std::nullopt;
}

}  // namespace cardgame::sim
