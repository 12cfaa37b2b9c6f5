#include "sim/PlayRecorder.h"

#include <charconv>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>

#include "platform/device/DataDirectory.h"
#include "platform/device/Reachability.h"
#include "platform/device/SavedSettings.h"
#include "platform/input/Input.h"
#include "platform/scene/Runtime.h"
#include "platform/scene/Screen.h"
#include "platform/services/AdMediation.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/UtcClock.h"
#include "sim/Adapters.h"
#include "sim/Failure.h"

namespace cardgame::sim {

namespace {

// The shortest text that reads back to the same float (or double), as from_chars reads it.
template <class T>
std::string exact(T value) {
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::string("0");
}

std::string point(Vec2 p) {
    return exact(p.x) + " " + exact(p.y);
}

// A key name or setting key as a script word, in quotes when it is not one plain word.
std::string word(const std::string& text) {
    const bool plain = !text.empty() && text.find_first_of(" \t\"\\#") == std::string::npos;
    return plain ? text : quoted(text);
}

std::string stepLine(const Input::Step& step) {
    switch (step.kind) {
        case Input::StepKind::Press:
            return "pointer down " + point(step.point);
        case Input::StepKind::Move:
            return "pointer move " + point(step.point) + (step.seconds > 0 ? " " + exact(step.seconds) : "");
        case Input::StepKind::Release:
            return "pointer up";
        case Input::StepKind::Wheel:
            return "wheel " + point(step.point);
        case Input::StepKind::KeyDown:
            return "keydown " + word(step.key) + (step.seconds > 0 ? " " + exact(step.seconds) : "");
        case Input::StepKind::KeyUp:
            return "keyup " + word(step.key);
        case Input::StepKind::Text:
            return "text " + quoted(step.key);
    }
    return "# ?";
}

std::string utcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M UTC", &utc);
    return text;
}

}  // namespace

struct PlayRecorder::Writer {
    std::ofstream out;
    std::filesystem::path file;
    Vec2 screen{-1};
    long frames = 0;
    bool open = true;

    void line(const std::string& text) {
        if (open) out << text << '\n';
    }
};

PlayRecorder::PlayRecorder(Runtime& runtime, const std::filesystem::path& file, bool offline)
    : runtime_(runtime), offline_(offline), writer_(std::make_shared<Writer>()) {
    writer_->file = file;
    writer_->out.open(file, std::ios::binary | std::ios::trunc);
    if (!writer_->out) throw std::runtime_error("cannot write the recording to " + file.string());
    adapters::prepareRun(runtime_, probe_.url());
    runtime_.service<Reachability>().setForced(!offline_);
    runtime_.service<UtcClock>().followRunClock();
}

PlayRecorder::~PlayRecorder() {
    try {
        finish();
    } catch (const std::exception&) {
        // Only a caller that asks for the end hears of a recording it could not write.
    }
}

void PlayRecorder::finish() {
    Writer& w = *writer_;
    if (!w.open) return;
    if (auto* input = runtime_.findService<Input>()) input->watch({});
    w.line("# the end: " + std::to_string(w.frames) + " frames, in scene " +
           std::to_string(runtime_.sceneIndex()));
    w.open = false;
    w.out.close();
    if (w.out.fail()) throw std::runtime_error("could not write all of the recording to " + w.file.string());
}

long PlayRecorder::frames() const {
    return writer_->frames;
}

void PlayRecorder::start(int scene) {
    Writer& w = *writer_;
    w.line("# A recording of play (cardgame play --record), " + utcNow() + ".");
    w.line(
        "# Replay it headless with `cardgame sim FILE`, or in the window with `cardgame play --replay "
        "FILE`.");
    w.line("seed " + std::to_string(runtime_.options().seed));
    w.line(std::string("reachable ") + (offline_ ? "off" : "on"));
    // The network as it is now when something made it already, else as the settings will make it.
    AdMediation* ads = runtime_.findService<AdMediation>();
    const AdNetworkBehaviour& network = ads ? ads->behaviour() : runtime_.service<ServiceSettings>().network;
    w.line(std::string("ads fill ") + (network.fill ? "on" : "off"));
    w.line("ads latency " + exact(network.loadSeconds));
    const bool closesItself = ads ? ads->closesItself() : runtime_.options().headless;
    w.line(std::string("ads close ") + (closesItself ? "self" : "player"));
    const auto directory = DataDirectory::resolve(runtime_.options().dataDir);
    std::error_code ec;
    if (!directory.empty() && std::filesystem::exists(directory / ServiceSettings::kFileName, ec))
        w.line("# The data directory's " + std::string(ServiceSettings::kFileName) +
               " changes the advert network; a replay has only the fill and the latency above.");
    for (const auto& [key, value] : runtime_.service<SavedSettings>().entries())
        w.line("setting " + word(key) + " " + std::to_string(value));
    const Screen& screen = runtime_.service<Screen>();
    w.screen = screen.size();
    w.line("screen " + std::to_string(screen.width()) + " " + std::to_string(screen.height()));
    w.line("scene " + std::to_string(scene));

    const std::weak_ptr<Writer> weak = writer_;
    Runtime& runtime = runtime_;
    runtime_.pauseSignal().add([weak](bool paused) {
        if (auto writer = weak.lock()) writer->line(std::string("pause ") + (paused ? "on" : "off"));
    });
    // The player closed the window: a replay quits there too, so the quit's own writes are in its end.
    runtime_.quitSignal().add([weak] {
        if (auto writer = weak.lock()) writer->line("quit");
    });
    runtime_.service<Input>().watch({
        [weak](const Input::Step& step) {
            if (auto writer = weak.lock()) writer->line(stepLine(step));
        },
        [weak, &runtime] {
            auto writer = weak.lock();
            if (!writer) return;
            const Screen& now = runtime.service<Screen>();
            if (now.size() != writer->screen) {
                writer->screen = now.size();
                writer->line("screen " + std::to_string(now.width()) + " " + std::to_string(now.height()));
            }
            writer->line("frame " + exact(runtime.clock().unscaledDeltaTime()));
            ++writer->frames;
        },
    });
}

}  // namespace cardgame::sim
