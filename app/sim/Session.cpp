#include "sim/Session.h"

#include <algorithm>
#include <utility>

#include "sim/Failure.h"
#include "sim/FieldAccess.h"
#include "sim/ObjectQuery.h"

namespace cardgame::sim {

// startRun reads the stored settings and needs the probe's address, so it runs in the body, once
// every member is constructed.
Session::Session(std::filesystem::path dataDir, SceneRegistration registerScenes)
    : dataDir_(std::move(dataDir)), registerScenes_(std::move(registerScenes)), seed_(RuntimeOptions{}.seed) {
    startRun();
}

Session::~Session() {
    // Ends the Runtime while all the other members, the probe's server among them, still exist.
    runtime_.reset();
}

void Session::startRun() {
    RuntimeOptions options;
    options.dataDir = dataDir_;
    options.headless = true;
    options.seed = seed_;
    options.reachable = reachable_;
    runtime_ = std::make_unique<Runtime>(options);
    logCleared_ = 0;
    // First among the listeners, so the game's own see the scene as the script set it.
    runtime_->sceneLoadedSignal().add([this] { applySets(); });
    registerScenes_(*runtime_);
    adapters::prepareRun(*runtime_, probe_.url());
    // The advert network keeps the behaviour the script gave it, as a real one would across launches.
    if (adFill_) adapters::setAdFill(*runtime_, *adFill_);
    if (adLoadSeconds_) adapters::setAdLoadSeconds(*runtime_, *adLoadSeconds_);
    if (adClosesItself_) adapters::setAdClosesItself(*runtime_, *adClosesItself_);
    if (adFailures_) adapters::failAdLoads(*runtime_, adFailures_);
}

void Session::seed(uint64_t seed) {
    seed_ = seed;
    runtime_->random().seed(seed);
}

void Session::setReachable(bool reachable) {
    reachable_ = reachable;
    adapters::setReachable(*runtime_, reachable);
}

void Session::setAdFill(bool fill) {
    adFill_ = fill;
    adapters::setAdFill(*runtime_, fill);
}

void Session::setAdLoadSeconds(double seconds) {
    adLoadSeconds_ = seconds;
    adapters::setAdLoadSeconds(*runtime_, seconds);
}

void Session::setAdClosesItself(bool closes) {
    adClosesItself_ = closes;
    adapters::setAdClosesItself(*runtime_, closes);
}

// The count is not stored here: relaunch asks the ending Runtime how many failures are left. With
// 3 requested and 1 used up, the next run starts with 2.
void Session::failAdLoads(int count) {
    adapters::failAdLoads(*runtime_, count);
}

void Session::checkSceneExists(int buildIndex) {
    if (runtime_->sceneList().has(buildIndex)) return;
    // The list cannot be walked; build indices are small, so ask for each in turn.
    std::string known;
    // Stops once every listed scene is found, or at index 1000 at the latest. With scenes 0 and 2,
    // index 1 is skipped and the loop ends after 2.
    for (int i = 0, seen = 0; seen < runtime_->sceneList().count() && i < 1000; ++i) {
        if (!runtime_->sceneList().has(i)) continue;
        ++seen;
        if (!known.empty()) known += ", ";
        known += std::to_string(i) + " " + runtime_->sceneList().name(i);
    }
    throw Failure(
        "there is no scene with build index " + std::to_string(buildIndex) +
        (known.empty() ? std::string(" (the build has no scenes)") : " (the build has: " + known + ")"));
}

void Session::launch() {
    if (launched_) throw Failure("the application is already running (relaunch starts it again)");
    checkSceneExists(0);
    launched_ = true;
    runtime_->loadSceneNow(0);
}

void Session::loadScene(int buildIndex) {
    checkSceneExists(buildIndex);
    // Counts as a start, so a later launch fails until a relaunch.
    launched_ = true;
    runtime_->loadSceneNow(buildIndex);
}

void Session::relaunch() {
    runtime_->quit();
    const auto lines = runtime_->log().linesSince(logCleared_);
    earlierLog_.insert(earlierLog_.end(), lines.begin(), lines.end());
    earlierRecords_.append(adapters::records(*runtime_));
    adFailures_ = adapters::adFailuresLeft(*runtime_);
    runtime_.reset();
    launched_ = false;
    startRun();
    launch();
}

std::vector<std::string> Session::logLines() const {
    std::vector<std::string> lines = earlierLog_;
    const auto current = runtime_->log().linesSince(logCleared_);
    lines.insert(lines.end(), current.begin(), current.end());
    return lines;
}

void Session::clearLog() {
    earlierLog_.clear();
    logCleared_ = runtime_->log().written();
}

void Session::queueSet(const cmd::Set& set) {
    sets_.push_back({line_, set});
}

void Session::applySets() {
    // A failure cannot stop the frame that is loading the scene; it is reported after the command.
    const auto sets = std::exchange(sets_, {});
    for (const WaitingSet& waiting : sets) {
        try {
            const cmd::Set& s = waiting.set;
            GameObject& object = ObjectQuery(*runtime_).resolve(s.object);
            FieldAccess(object, s.component, s.field).set(s.value);
        } catch (const Failure& f) {
            if (!lateFailure_)
                lateFailure_ = "the set on line " + std::to_string(waiting.line) + " failed as scene " +
                               std::to_string(runtime_->sceneIndex()) + " was built: " + f.what();
        }
    }
}

std::optional<std::string> Session::takeLateFailure() {
    return std::exchange(lateFailure_, std::nullopt);
}

std::optional<int> Session::waitingSet() const {
    if (sets_.empty()) return std::nullopt;
    return sets_.front().line;
}

adapters::Records Session::records() {
    adapters::Records all = earlierRecords_;
    all.append(adapters::records(*runtime_));
    return all;
}

void Session::clearRecords() {
    earlierRecords_ = {};
    adapters::clearRecords(*runtime_);
}

}  // namespace cardgame::sim
