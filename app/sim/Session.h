#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Runtime.h"
#include "platform/services/LoopbackHttpServer.h"
#include "sim/Adapters.h"
#include "sim/Command.h"

namespace cardgame::sim {

using SceneRegistration = std::function<void(Runtime&)>;

// One script's run of the application: the data directory its saved settings live in, the current
// Runtime (a relaunch replaces it), the probe's server, and what earlier runs of the same script
// recorded, so checks look at the whole script since the last `clear`.
class Session {
  public:
    Session(std::filesystem::path dataDir, SceneRegistration registerScenes);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Runtime& runtime() { return *runtime_; }
    LoopbackHttpServer& probe() { return probe_; }

    // The seed, reachability and advert network for this run and the ones after it.
    void seed(uint64_t seed);
    void setReachable(bool reachable);
    void setAdFill(bool fill);
    void setAdLoadSeconds(double seconds);
    void failAdLoads(int count);
    void setAdClosesItself(bool closes);

    // Starts the application at build index 0; the first time only.
    void launch();
    void loadScene(int buildIndex);
    // Quits (the quit calls run), and starts a new run over the same data directory at build index 0.
    void relaunch();

    // Every debug line of this script's runs since the last clearLog, oldest first.
    std::vector<std::string> logLines() const;
    void clearLog();

    // The line of the script the next command comes from, for what is reported later.
    void atLine(int line) { line_ = line; }
    // A `set` waits for the next scene built (by the script or by the game, in this run or a later
    // one): it is applied after the scene's builder and before its first frame, in script order.
    void queueSet(const cmd::Set& set);
    // What went wrong applying sets while a scene was built during the last command; taken once.
    std::optional<std::string> takeLateFailure();
    // The line of the first set still waiting, when the script is over.
    std::optional<int> waitingSet() const;
    // Plays, links, toasts and vibrations since the last clear, across relaunches.
    adapters::Records records();
    void clearRecords();

  private:
    struct WaitingSet {
        int line;
        cmd::Set set;
    };

    void startRun();
    void applySets();
    void checkSceneExists(int buildIndex);

    std::filesystem::path dataDir_;
    SceneRegistration registerScenes_;
    LoopbackHttpServer probe_;
    uint64_t seed_;
    // Scripts run alike on every machine: the internet counts as reachable until a script says not.
    std::optional<bool> reachable_ = true;
    std::optional<bool> adFill_;
    std::optional<double> adLoadSeconds_;
    std::optional<bool> adClosesItself_;
    int adFailures_ = 0;  // still to come when a relaunch starts the next run
    std::unique_ptr<Runtime> runtime_;
    bool launched_ = false;
    std::vector<std::string> earlierLog_;
    size_t logCleared_ = 0;  // lines written to the current run's log before the last clearLog
    int line_ = 0;
    std::vector<WaitingSet> sets_;
    std::optional<std::string> lateFailure_;
    adapters::Records earlierRecords_;
};

}  // namespace cardgame::sim
